#pragma once

namespace ombrila {

/// For a test that opens a real window. Outside a display of its own, runs the current test again
/// in a process that has one (1000 x 800 pixels), fails if that fails, and returns true:
///     if (ranOnOwnDisplay()) return;
bool ranOnOwnDisplay();

}  // namespace ombrila
