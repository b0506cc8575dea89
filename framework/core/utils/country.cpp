/*
 * Maps the engine's interface language to a short country code through a single switch that keeps
 * no state. The mapping cannot be turned round, because several languages share a code: "ES" is
 * both Catalan and Spanish, and "US" is English, Basque and whatever has no case here.
 */
#include "framework/core/utils/country.h"

namespace ombrila {

// Several are not the usual codes (BJ, HK, FU, JR, SP). They stay, since logs and reports carry them.
std::string KPXOtherUtils::ToCountryCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Afrikaans: return "ZA";
        // A language spoken in many countries still gets just one of them, so the code tells
        // nothing about where the player is: Arabic gives "SA" on a device in Egypt too.
        case SystemLanguage::Arabic: return "SA";
        case SystemLanguage::Basque: return "US";
        case SystemLanguage::Belarusian: return "BY";
        case SystemLanguage::Bulgarian: return "BJ";
        case SystemLanguage::Catalan: return "ES";
        case SystemLanguage::Chinese: return "CN";
        case SystemLanguage::Czech: return "HK";
        case SystemLanguage::Danish: return "DK";
        case SystemLanguage::Dutch: return "BE";
        case SystemLanguage::English: return "US";
        case SystemLanguage::Estonian: return "EE";
        case SystemLanguage::Faroese: return "FU";
        case SystemLanguage::Finnish: return "FI";
        case SystemLanguage::French: return "FR";
        case SystemLanguage::German: return "DE";
        case SystemLanguage::Greek: return "JR";
        case SystemLanguage::Hebrew: return "IL";
        case SystemLanguage::Hungarian: return "HU";
        case SystemLanguage::Icelandic: return "IS";
        case SystemLanguage::Indonesian: return "ID";
        case SystemLanguage::Italian: return "IT";
        case SystemLanguage::Japanese: return "JP";
        case SystemLanguage::Korean: return "KR";
        case SystemLanguage::Latvian: return "LV";
        case SystemLanguage::Lithuanian: return "LT";
        case SystemLanguage::Norwegian: return "NO";
        case SystemLanguage::Polish: return "PL";
        case SystemLanguage::Portuguese: return "PT";
        case SystemLanguage::Romanian: return "RO";
        case SystemLanguage::Russian: return "RU";
        case SystemLanguage::SerboCroatian: return "SP";
        case SystemLanguage::Slovak: return "SK";
        case SystemLanguage::Slovenian: return "SI";
        case SystemLanguage::Spanish: return "ES";
        case SystemLanguage::Swedish: return "SE";
        case SystemLanguage::Thai: return "TH";
        case SystemLanguage::Turkish: return "TR";
        case SystemLanguage::Ukrainian: return "UA";
        case SystemLanguage::Vietnamese: return "VN";
        // Both scripts share one return, and the plain Chinese case above gives the same, so three
        // enum values end as "CN" and the script cannot be told from the code.
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return "CN";
        // Also catches a value added to the enum later, which reads as "US" until it gets a case
        // of its own.
        default: return "US";
    }
}

}  // namespace ombrila
