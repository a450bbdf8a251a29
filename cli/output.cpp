/*
 * Turns the listings and messages read from the sites into what smsdock-cli prints: numbered lines
 * padded to terminal columns, or compact JSON built with nlohmann::ordered_json. Indexes count
 * from 1 in list order in both forms, and every JSON value passes through Dump, so a page's
 * invalid UTF-8 never breaks a line.
 */
#include "cli/output.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cli/utf8_output.h"

namespace smsdock::cli {
namespace {

// Objects keep their members in the order written.
using Json = nlohmann::ordered_json;

// One line of JSON. Text that is not valid UTF-8 has each bad byte replaced by U+FFFD, so the
// output is valid JSON whatever a page sent.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// "code" is JSON null, not a missing member, when no code was found, so every message object has
// the same five members in the same order.
Json MessageObject(const Message& message, int index) {
    return {{"index", index},
            {"text", message.text},
            {"raw", message.raw},
            {"time", message.time},
            {"code", message.code ? Json(*message.code) : Json(nullptr)}};
}

// Digits in the largest index; an empty list still counts as one. For example 0 or 9 items give 1,
// and 10 to 99 give 2.
int IndexWidth(std::size_t count) {
    return static_cast<int>(std::to_string(std::max<std::size_t>(count, 1)).size());
}

// The widest terminal width that field yields over items, or 0 for an empty list.
template <typename T, typename Field>
int WidestOf(const std::vector<T>& items, Field field) {
    int widest = 0;
    for (const T& item : items)
        widest = std::max(widest, DisplayWidth(field(item)));
    return widest;
}

}  // namespace

std::string NumbersAsText(const NumberListing& listing) {
    const int indexWidth = IndexWidth(listing.numbers.size());
    std::string out;
    for (std::size_t i = 0; i < listing.numbers.size(); ++i) {
        out +=
            PadLeft(std::to_string(i + 1), indexWidth) + "  " + listing.numbers[i].display + "\n";
    }
    return out;
}

std::string NumbersAsJson(const NumberListing& listing) {
    Json numbers = Json::array();
    for (std::size_t i = 0; i < listing.numbers.size(); ++i) {
        const ListedNumber& n = listing.numbers[i];
        numbers.push_back({{"index", i + 1}, {"number", n.number}, {"display", n.display}});
    }
    const Json out = {
        {"platform", listing.platform == Platform::Domestic ? "domestic" : "foreign"},
        {"page", listing.page},
        {"pages", listing.pages},
        {"numbers", std::move(numbers)},
    };
    return Dump(out) + "\n";
}

// When no message has a code, codeWidth stays 0 and the code column and its two spaces are left
// out of every line.
std::string MessagesAsText(const std::vector<Message>& messages) {
    const int indexWidth = IndexWidth(messages.size());
    const int timeWidth = WidestOf(messages, [](const Message& m) { return m.time; });
    const int codeWidth =
        WidestOf(messages, [](const Message& m) { return m.code.value_or(std::string()); });
    std::string out;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const Message& m = messages[i];
        std::string line =
            PadLeft(std::to_string(i + 1), indexWidth) + "  " + PadRight(m.time, timeWidth) + "  ";
        if (codeWidth > 0) line += PadRight(m.code.value_or(std::string()), codeWidth) + "  ";
        line += m.text;
        // Nothing trails the text: a message without text leaves no blanks at the line's end.
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}

std::string MessageAsJson(const Message& message, int index) {
    return Dump(MessageObject(message, index));
}

std::string MessagesAsJson(const std::string& number, const std::vector<Message>& messages) {
    Json list = Json::array();
    for (std::size_t i = 0; i < messages.size(); ++i)
        list.push_back(MessageObject(messages[i], static_cast<int>(i) + 1));
    return Dump(Json{{"number", number}, {"messages", std::move(list)}}) + "\n";
}

}  // namespace smsdock::cli
