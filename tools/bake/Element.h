#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libxml/tree.h>

/// One element of an XML file.
class Element {
public:
    /// The root element. Throws for a file that is not well formed.
    static Element Parse(const std::string& file);

    std::string Name() const;
    std::vector<Element> Children() const;
    std::vector<std::string> AttributeNames() const;
    std::optional<std::string> Attribute(const std::string& name) const;
    /// The element and all that it holds, as XML.
    std::string Text() const;

    void Rename(const std::string& name) const;
    void Set(const std::string& name, const std::string& value) const;
    void Remove(const std::string& name) const;
    /// Puts a new element in this one's place, with this one inside it, and returns the new one.
    Element Wrap(const std::string& name) const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    Element(std::shared_ptr<xmlDoc> document, xmlNode* node) : document(std::move(document)), node(node) {}

    std::shared_ptr<xmlDoc> document;
    xmlNode* node;
};
