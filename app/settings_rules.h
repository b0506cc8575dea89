#pragma once

namespace ombrila {

class Settings;

/// Throws std::runtime_error at the first value that the game could not run with. The message
/// names the key and never the value, which may be secret.
void checkSettings(const Settings& settings);

}  // namespace ombrila
