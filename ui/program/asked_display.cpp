// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/asked_display.h"

#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

std::string InDoubleQuotes(const std::string& text) { return '"' + text + '"'; }

std::string DescribeVariable(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable set to nothing is told the same way as one that is missing.
  if (value == nullptr || *value == '\0') return std::string(variable) + " is not set";
  return std::string(variable) + "=" + InDoubleQuotes(value);
}

// The value after the last -name or --name, as Qt takes it.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments,
                                       const std::string& name) {
  std::optional<std::string> value;
  // Starts past the program's name and stops before the last argument, so a trailing option
  // without a value is ignored. The inner step skips the value: in "-platform -display xcb" the
  // platform is "-display", and no display option is seen.
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "-" + name || arguments[i] == "--" + name) value = arguments[++i];
  return value;
}

struct TAsked {
  std::string Platform;     // as named, or empty
  std::string Description;  // where it was named
};

// The option wins over the variable; an empty Platform means that none was named.
TAsked AskedPlatform(const std::vector<std::string>& arguments) {
  if (const auto platform = OptionValue(arguments, "platform"))
    return {*platform, "-platform " + InDoubleQuotes(*platform)};
  const char* variable = std::getenv("QT_QPA_PLATFORM");
  if (variable == nullptr || *variable == '\0') return {};
  return {variable, DescribeVariable("QT_QPA_PLATFORM")};
}

// Qt's list of platforms to try is separated by semicolons; a plugin's own options follow a
// colon.
bool ListsPlugin(const std::string& platforms, const std::string& plugin) {
  std::istringstream list(platforms);
  // Matches by prefix: "wayland-egl;xcb:opt" gives "wayland-egl" and "xcb", so it lists both
  // wayland and xcb. Without a colon, find returns npos and substr keeps the whole piece.
  for (std::string platform; std::getline(list, platform, ';');)
    if (platform.substr(0, platform.find(':')).starts_with(plugin)) return true;
  return false;
}

}  // namespace

std::string AskedDisplay(const std::vector<std::string>& arguments) {
  const TAsked asked = AskedPlatform(arguments);
  std::vector<std::string> parts;
  if (!asked.Platform.empty()) parts.push_back(asked.Description);
  if (asked.Platform.empty() || ListsPlugin(asked.Platform, "xcb")) {
    const auto display = OptionValue(arguments, "display");
    parts.push_back(display ? "-display " + InDoubleQuotes(*display) : DescribeVariable("DISPLAY"));
  }
  if (asked.Platform.empty() || ListsPlugin(asked.Platform, "wayland"))
    parts.push_back(DescribeVariable("WAYLAND_DISPLAY"));

  std::string text;
  // With nothing named and only DISPLAY set to :0, this gives: DISPLAY=":0", WAYLAND_DISPLAY is
  // not set.
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}
