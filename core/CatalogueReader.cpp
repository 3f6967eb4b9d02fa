/*
 * Turns a text resource into a parsed XML document and field text into numbers, logging what it
 * refuses. LoadRoot yields the root element, IsItem tells elements from other nodes below it, and
 * ReadInt and ReadFloat wrap the silent ParseInt and ParseFloat with a log line and a fallback of
 * 0. No state is kept between calls.
 */
#include "core/CatalogueReader.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // Without this exit a blank text would reach substr with npos as its start, which throws.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// from_chars refuses a leading '+', which hand-edited catalogues may carry.
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" and "+-5" keep their sign, so from_chars refuses them; dropping it from "+-5"
    // would let it pass as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

void LogBadNumber(const std::string& resource, int item, const std::string& field, const std::string& text,
                  const char* expected) {
    eng::LogError(resource + ": item " + std::to_string(item) + " <" + field + ">: \"" + text + "\" is not " +
                  expected + "; using 0");
}
}  // namespace

pugi::xml_node CatalogueReader::LoadRoot(const std::string& resource, const std::string& rootName,
                                         pugi::xml_document& doc) {
    const auto text = eng::LoadTextResource(resource);
    if (!text) {
        eng::LogError(resource + ": catalogue not found; it stays empty");
        return {};
    }
    // load_buffer works on its own copy, so the local text may go; the returned node is a handle
    // into doc, which must outlive it.
    const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
    if (!parsed) {
        eng::LogError(resource + ": not valid XML at byte " + std::to_string(parsed.offset) + ": " +
                      parsed.description() + "; the catalogue stays empty");
        return {};
    }
    const pugi::xml_node root = doc.child(rootName.c_str());
    if (!root) {
        const std::string found = doc.document_element() ? doc.document_element().name() : "";
        eng::LogError(resource + ": document element is <" + found + ">, expected <" + rootName +
                      ">; the catalogue stays empty");
    }
    return root;
}

bool CatalogueReader::IsItem(const std::string& resource, int index, const pugi::xml_node& child) {
    if (child.type() == pugi::node_element) return true;
    eng::LogError(resource + ": node " + std::to_string(index) + " under the document element is \"" +
                  std::string(Trim(child.value())) + "\", expected an element; skipped");
    return false;
}

std::optional<int> CatalogueReader::ParseInt(const std::string& text) {
    const std::string_view digits = WithoutPlus(Trim(text));
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // The ptr test demands that the whole text was used: " +7 " gives 7, while "12kg" stops at the
    // k and is refused. A value too large for int fails through ec.
    if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<float> CatalogueReader::ParseFloat(const std::string& text) {
    const std::string_view digits = WithoutPlus(Trim(text));
    float value = 0.0f;
    const char* end = digits.data() + digits.size();
    // The fixed format takes no exponent, so "1e3" stops at the e and is refused. from_chars does
    // accept "inf" and "nan", hence the isfinite test below.
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
    if (digits.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

int CatalogueReader::ReadInt(const std::string& resource, int item, const std::string& field,
                             const std::string& text) {
    // A returned 0 may be a real zero or a refused text; code that must tell them apart needs
    // ParseInt.
    if (const auto v = ParseInt(text)) return *v;
    LogBadNumber(resource, item, field, text, "a whole number");
    return 0;
}

float CatalogueReader::ReadFloat(const std::string& resource, int item, const std::string& field,
                                 const std::string& text) {
    if (const auto v = ParseFloat(text)) return *v;
    LogBadNumber(resource, item, field, text, "a decimal number");
    return 0.0f;
}
