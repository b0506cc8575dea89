#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ombrila {

/// Keeps its keys in writing order. Only declared here: a source file that works with one includes
/// <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace ombrila
