/*
 * Turns the command line into an AppOptions through a table of rules, each pairing an option's
 * spelling with a setter that checks the text and stores it in one field. Parse walks the
 * arguments left to right, looks up the rule, takes the value from behind the equals sign or from
 * the next argument, and stops at the first error. Setters answer with an error line, or an empty
 * string for success. The usage text is written separately from the table, so a new option needs
 * both.
 */
#include "engine/app/launch/AppOptions.h"

#include <charconv>
#include <functional>
#include <limits>

namespace holm {

namespace {

using Setter = std::function<std::string(AppOptions&, const std::string& name, const std::string& value)>;

// `set` gets the name only to word its errors; an option without a value is given an empty one.
struct OptionRule {
  const char* name;
  bool takesValue;
  Setter set;
};

template <typename T>
std::string ParseNumber(const std::string& name, const std::string& text, T min, T max, T& out) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "60x" parses as 60 but stops before the x. from_chars
  // reports overflow itself and takes no leading space or plus sign. `out` is written only after
  // all checks pass.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    return name + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got \"" +
           text + "\"";
  out = value;
  return "";
}

template <typename T>
Setter Number(T AppOptions::*field, T min, T max) {
  // Captures by value, because the setter outlives this call's parameters.
  return [=](AppOptions& o, const std::string& name, const std::string& value) {
    return ParseNumber(name, value, min, max, o.*field);
  };
}

template <typename T>
Setter OptionalNumber(std::optional<T> AppOptions::*field, T min, T max) {
  return [=](AppOptions& o, const std::string& name, const std::string& value) {
    T parsed{};
    std::string error = ParseNumber(name, value, min, max, parsed);
    // Parsing into a local first means a refused number leaves the field as it was.
    if (error.empty()) o.*field = parsed;
    return error;
  };
}

// A path or a name, taken as written.
template <typename T>
Setter Value(T AppOptions::*field, const char* what) {
  return [=](AppOptions& o, const std::string& name, const std::string& value) -> std::string {
    if (value.empty()) return name + " needs " + what;
    o.*field = value;
    return "";
  };
}

Setter Flag(bool AppOptions::*field) {
  return [=](AppOptions& o, const std::string&, const std::string&) {
    o.*field = true;
    return std::string();
  };
}

// Built on the first call and kept for the whole run, so the pointers FindRule returns stay valid.
// The seed's type is spelled out because a plain 0 and a uint64_t maximum would deduce different
// types.
const std::vector<OptionRule>& Rules() {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  static const std::vector<OptionRule> rules{
      {"--headless", false, Flag(&AppOptions::headless)},
      {"--help", false, Flag(&AppOptions::help)},
      {"--frames", true, OptionalNumber(&AppOptions::frames, 1, kIntMax)},
      {"--data-dir", true, Value(&AppOptions::dataDir, "a folder")},
      {"--assets", true, Value(&AppOptions::assetsDir, "a folder")},
      {"--seed", true, OptionalNumber<uint64_t>(&AppOptions::seed, 0, std::numeric_limits<uint64_t>::max())},
      {"--stage", true, Value(&AppOptions::stage, "a stage")},
      {"--autoplay", true, Value(&AppOptions::autoplay, "a stage")},
      {"--screenshot", true, Value(&AppOptions::screenshot, "a file name")},
      {"--width", true, Number(&AppOptions::width, 1, 16384)},
      {"--height", true, Number(&AppOptions::height, 1, 16384)},
      {"--render-scale", true, OptionalNumber(&AppOptions::renderScale, 25, 100)},
  };
  return rules;
}

const OptionRule* FindRule(const std::string& name) {
  for (const OptionRule& rule : Rules())
    if (name == rule.name) return &rule;
  return nullptr;
}

}  // namespace

ParsedAppOptions AppOptions::Parse(const std::vector<std::string>& arguments) {
  ParsedAppOptions result;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const size_t equals = argument.find('=');
    // Splits at the first equals sign only, so "--data-dir=a=b" gives the value "a=b". An argument
    // without leading dashes is never split and is reported whole.
    const bool inlineValue = argument.rfind("--", 0) == 0 && equals != std::string::npos;
    const std::string name = inlineValue ? argument.substr(0, equals) : argument;
    const OptionRule* rule = FindRule(name);
    if (!rule) {
      result.error =
          argument.rfind("-", 0) == 0 ? "unknown option \"" + name + "\"" : "unexpected argument \"" + argument + "\"";
      return result;
    }
    std::string value;
    if (inlineValue) {
      if (!rule->takesValue) {
        result.error = name + " takes no value";
        return result;
      }
      // "--data-dir=" yields an empty value here, which the setter refuses. This form also lets a
      // value begin with two dashes.
      value = argument.substr(equals + 1);
    } else if (rule->takesValue) {
      // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
      if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
        result.error = name + " needs a value";
        return result;
      }
      // Moves past the value so the loop doesn't read it as an option. A single dash gets through:
      // "--frames -5" reaches the range check and fails there.
      value = arguments[++i];
    }
    // A repeated option overwrites the earlier value. On an error, the options set before it stay
    // in the result.
    result.error = rule->set(result.options, name, value);
    if (!result.error.empty()) return result;
  }
  return result;
}

std::string AppOptions::Usage() {
  return "Usage: holmtrace [options]\n"
         "  --headless           run without a window\n"
         "  --frames N           stop after N frames (headless default: 600 frames of 1/60 s)\n"
         "  --data-dir DIR       keep preferences, settings and saves in DIR\n"
         "                       (default: $XDG_DATA_HOME/holmtrace or ~/.local/share/holmtrace)\n"
         "  --assets DIR         load every resource from DIR instead of the built-in assets\n"
         "  --seed N             seed the game's random numbers (default: a fresh seed, logged)\n"
         "  --stage STAGE        start at STAGE (a number, challenge or M01-M30)\n"
         "  --autoplay STAGE     play STAGE (a number, challenge or M01-M30) by the autopilot and\n"
         "                       print its result as one JSON line (use with --headless)\n"
         "  --screenshot FILE    render one frame to FILE as PNG\n"
         "  --width W            window width in pixels (default 1280)\n"
         "  --height H           window height in pixels (default 720)\n"
         "  --render-scale P     draw the 3-D view at P percent of the window's resolution, 25 to 100\n"
         "                       (default in a window: chosen from the frame time; the HUD stays sharp)\n"
         "  --help               show this text\n";
}

}  // namespace holm
