/*
 * Wraps libxml2 nodes so that the rest of the code can read and change XML with ordinary strings.
 * An element is a plain pointer to a node together with a shared hold on its document, so copies
 * refer to the same node and a change through one shows in all.
 */
#include "Element.h"

#include <stdexcept>

#include <fmt/format.h>
#include <libxml/parser.h>

namespace {

// The result points into the string and lasts only as long as it does.
const xmlChar* ToXml(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

std::string FromXml(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

/// Later errors usually follow from the first.
void KeepFirstError(void* first, xmlError* error) {
    auto& text = *static_cast<std::string*>(first);
    // Warnings are passed over.
    if (!text.empty() || error->level < XML_ERR_ERROR) return;
    text = fmt::format("{}: {}", error->line, error->message);
    // libxml2 ends its messages with a line break.
    text.erase(text.find_last_not_of('\n') + 1);
}

}  // namespace

Element Element::Parse(const std::string& file) {
    std::string error;
    xmlSetStructuredErrorFunc(&error, KeepFirstError);
    std::shared_ptr<xmlDoc> document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    // The handler points at a local string, so it must be cleared before this function ends.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Comes before the null check because it can name the line, as in "art.svg:12: ...".
    if (!error.empty()) throw std::runtime_error(file + ":" + error);
    if (!document) throw std::runtime_error(file + ": cannot be read");
    return {document, xmlDocGetRootElement(document.get())};
}

std::string Element::Name() const {
    return FromXml(node->name);
}

std::vector<Element> Element::Children() const {
    std::vector<Element> children;
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child))
        children.push_back({document, child});
    return children;
}

std::vector<std::string> Element::AttributeNames() const {
    std::vector<std::string> names;
    for (xmlAttr* each = node->properties; each; each = each->next) names.push_back(FromXml(each->name));
    return names;
}

std::optional<std::string> Element::Attribute(const std::string& name) const {
    // xmlGetProp ignores namespaces, so "href" finds xlink:href too. It returns a copy that the
    // caller must free.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(node, ToXml(name)), xmlFree);
    return value ? std::optional(FromXml(value.get())) : std::nullopt;
}

std::string Element::Text() const {
    const std::shared_ptr<xmlBuffer> buffer(xmlBufferCreate(), xmlBufferFree);
    // The last 0 turns formatting off, so no white space is added.
    xmlNodeDump(buffer.get(), document.get(), node, 0, 0);
    return FromXml(xmlBufferContent(buffer.get()));
}

void Element::Rename(const std::string& name) const {
    xmlNodeSetName(node, ToXml(name));
}

void Element::Set(const std::string& name, const std::string& value) const {
    xmlSetProp(node, ToXml(name), ToXml(value));
}

void Element::Remove(const std::string& name) const {
    xmlUnsetProp(node, ToXml(name));
}

Element Element::Wrap(const std::string& name) const {
    xmlNode* wrapper = xmlNewDocNode(document.get(), node->ns, ToXml(name), nullptr);
    // The wrapper must take the node's place first; once the node has moved inside it, that place
    // would be lost.
    xmlReplaceNode(node, wrapper);
    xmlAddChild(wrapper, node);
    return {document, wrapper};
}

std::string Element::Place() const {
    return fmt::format("{}:{}", FromXml(document->URL), xmlGetLineNo(node));
}

void Element::Fail(const std::string& problem) const {
    throw std::runtime_error(Place() + ": " + problem);
}
