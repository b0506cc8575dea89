#pragma once

#include <string>
#include <string_view>

namespace ombrila {

class KPXInterfaceData;

/// A development aid: the source text of a class that holds a store's values as static fields
/// named "Data_" + key.
struct HolderSource {
    HolderSource(const KPXInterfaceData& data, std::string_view holderClass);

    static std::string getGetFromDataDepenedsOnType(std::string_view kind);
    static std::string toType(std::string_view kind);

    /// The declarations, initialised with the present values.
    std::string statics;
    /// The statements that refresh them from a store named `data`.
    std::string updates;
};

}  // namespace ombrila
