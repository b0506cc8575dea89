// The entry points that libFuzzer calls. It leaves arguments that begin with "--" alone:
//     ombrila-fuzz --target=NAME --folder=EMPTY_FOLDER [libFuzzer's options] [CORPUS... | INPUT...]

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <fmt/format.h>

#include "tools/fuzz/mutation.h"
#include "tools/fuzz/stand.h"
#include "tools/fuzz/targets.h"

using namespace ombrila;

namespace {

// Set once in LLVMFuzzerInitialize, and used for every input after that.
const fuzz::Target* target = nullptr;
/// Never destroyed, because libFuzzer ends the process from wherever it is.
fuzz::Stand* stand = nullptr;

// The first match wins. An option that is missing and one without a value both give an empty view.
std::string_view valueOf(std::string_view option, std::span<char*> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(option)) return argument.substr(option.size());
    }
    return {};
}

}  // namespace

// Defined by libFuzzer itself, which has no header for it here.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(const int* count, char*** values) {
    const std::span arguments{*values, static_cast<std::size_t>(*count)};
    const std::string_view folder = valueOf("--folder=", arguments);
    for (const fuzz::Target& known : fuzz::targets()) {
        if (known.name == valueOf("--target=", arguments)) target = &known;
    }
    if (!target || folder.empty()) {
        fmt::print(stderr, "Give --target=NAME, a folder of tools/fuzz/seeds, and --folder=EMPTY_FOLDER\n");
        std::exit(EXIT_FAILURE);
    }
    stand = new fuzz::Stand{std::filesystem::absolute(folder)};
    return 0;
}

// Nothing is caught here, so an exception that leaves `feed` ends the process, and libFuzzer
// reports the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->feed(*stand, {reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Takes turns with libFuzzer's own changes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random random{seed};
    // The limit lets an input grow in small steps, from 10 bytes to at most 21. The added 1 lets
    // an empty one grow at all.
    if (random.range(0, 2) == 0) return LLVMFuzzerMutate(data, size, std::min(maxSize, 2 * size + 1));
    const std::string changed = fuzz::mutated({data, data + size}, random);
    // Copies at most maxSize bytes and returns how many, so a longer result is cut off.
    return changed.copy(reinterpret_cast<char*>(data), maxSize);
}
