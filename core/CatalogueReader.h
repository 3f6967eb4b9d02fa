#pragma once
// Shared reading of the XML catalogues ("Weapons", "props"): loads the resource, finds the
// document element and parses numeric fields, reporting every fault with resource, item and value.

#include <optional>
#include <pugixml.hpp>
#include <string>

class CatalogueReader {
public:
    /// Loads `resource` and parses it into `doc`. Returns the element `rootName`, or an empty
    /// node (after one error line) when the resource is missing, not XML or lacks that element.
    static pugi::xml_node LoadRoot(const std::string& resource, const std::string& rootName,
                                   pugi::xml_document& doc);

    /// Whether `child` (the `index`-th node under the root) is an element; logs and returns
    /// false for text or other nodes, which do not count as items.
    static bool IsItem(const std::string& resource, int index, const pugi::xml_node& child);

    /// Parses the whole text (surrounding blanks allowed) as a decimal integer or a finite float.
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);

    /// A field whose text does not parse reads as 0, so the item keeps its place (indices stay
    /// aligned with the class tables); the fault is logged with resource, item, field and value.
    static int ReadInt(const std::string& resource, int item, const std::string& field,
                       const std::string& text);
    static float ReadFloat(const std::string& resource, int item, const std::string& field,
                           const std::string& text);
};
