#include "cli/output.h"

#include <algorithm>
#include <cstdio>

#include "cli/utf8_output.h"

namespace smsdock::cli {
namespace {

int IndexWidth(std::size_t count) {
    return static_cast<int>(std::to_string(std::max<std::size_t>(count, 1)).size());
}

template <typename T, typename Field>
int WidestOf(const std::vector<T>& items, Field field) {
    int widest = 0;
    for (const T& item : items)
        widest = std::max(widest, DisplayWidth(field(item)));
    return widest;
}

}  // namespace

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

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
    std::string out = "{\"platform\": ";
    out += listing.platform == Platform::Domestic ? "\"domestic\"" : "\"foreign\"";
    out += ", \"page\": " + std::to_string(listing.page);
    out += ", \"pages\": " + std::to_string(listing.pages);
    out += ", \"numbers\": [";
    for (std::size_t i = 0; i < listing.numbers.size(); ++i) {
        const ListedNumber& n = listing.numbers[i];
        if (i > 0) out += ", ";
        out += "{\"index\": " + std::to_string(i + 1) + ", \"number\": " + JsonString(n.number) +
               ", \"display\": " + JsonString(n.display) + "}";
    }
    return out + "]}\n";
}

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
    return "{\"index\": " + std::to_string(index) + ", \"text\": " + JsonString(message.text) +
           ", \"raw\": " + JsonString(message.raw) + ", \"time\": " + JsonString(message.time) +
           ", \"code\": " + (message.code ? JsonString(*message.code) : "null") + "}";
}

std::string MessagesAsJson(const std::string& number, const std::vector<Message>& messages) {
    std::string out = "{\"number\": " + JsonString(number) + ", \"messages\": [";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) out += ", ";
        out += MessageAsJson(messages[i], static_cast<int>(i) + 1);
    }
    return out + "]}\n";
}

}  // namespace smsdock::cli
