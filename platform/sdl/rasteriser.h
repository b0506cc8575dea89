#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"

namespace ombrila {

/// Draws a frame on the processor as a graphics card would. SDL's software renderer will not do,
/// since it does not filter the textures of triangles.
Bitmap rasterise(const DrawList& frame);

}  // namespace ombrila
