#include "game/data/MetaInfo.h"

namespace holm {

// Substitute opponents' given names; Jack and Emma are in twice, so they come up a little more often.
const std::array<const char*, 60> MetaInfo::multiFakeName{
    "Liam", "Noah",   "Oliver", "Elijah", "James", "Lucas",  "Mason",  "Ethan", "Logan", "Jack",  "Owen",  "Leo",
    "Ryan", "Adam",   "Dylan",  "Caleb",  "Isaac", "Nolan",  "Aaron",  "Colin", "Max",   "Sam",   "Ben",   "Tom",
    "Emma", "Olivia", "Ava",    "Sophia", "Mia",   "Amelia", "Harper", "Ella",  "Grace", "Chloe", "Lily",  "Zoe",
    "Nora", "Hazel",  "Violet", "Aurora", "Ruby",  "Alice",  "Clara",  "Ivy",   "Anna",  "Lucy",  "Sadie", "Jade",
    "Eva",  "Rose",   "Kate",   "Jack",   "Emma",  "Paige",  "Molly",  "Finn",  "Oscar", "Henry", "Jacob", "Eli"};

// ISO 3166-1 alpha-2 codes, lower case, in alphabetical order.
const std::array<const char*, 249> MetaInfo::multiRotateNation{
    "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb",
    "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "bq", "br", "bs", "bt", "bv", "bw", "by",
    "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cw", "cx",
    "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es", "et", "fi", "fj", "fk",
    "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs",
    "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir",
    "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la",
    "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh", "mk",
    "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne",
    "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm",
    "pn", "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg",
    "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "tc", "td", "tf",
    "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um", "us", "uy",
    "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "za", "zm", "zw"};

}  // namespace holm
