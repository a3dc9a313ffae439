/*
 * Builds a Node tree from the events of yaml-cpp. Lists and maps that are still being read lie on
 * a stack: a start event pushes one, and an end event pops it and passes it to Add, where scalars,
 * nulls and aliases go directly. Add puts each finished value into the container on top of the
 * stack, or makes it the root if there is none. Node::Parse drives the parser and turns its errors
 * into a ContentError.
 */
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/content/Node.h"

/// Builds our nodes straight from the parser's events, which is much quicker than going through its own tree.
class NodeBuilder final : public YAML::EventHandler {
public:
    // The root starts as null, which is what an empty file gives.
    explicit NodeBuilder(std::string name) : file(std::make_shared<const std::string>(std::move(name))) {
        root = At(YAML::Mark(), Node::Kind::Null);
    }

    Node At(const YAML::Mark& mark, Node::Kind kind, std::string text = "") const {
        Node node;
        node.kind = kind;
        // The parser counts lines from 0, and people count from 1.
        node.line = mark.line + 1;
        node.file = file;
        node.text = std::move(text);
        return node;
    }

    Node root;

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    // A container being read. In a map, `key` holds the key that has been read and still waits for
    // its value.
    struct Open {
        Node node;
        Anchor anchor;
        std::optional<Node> key;
    };

    void OnDocumentStart(const Mark& mark) override {
        // The exchange returns the old flag, so the first document passes and a second one fails.
        if (std::exchange(hasBegun, true)) At(mark, Node::Kind::Null).Fail("a file holds only one document");
    }
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { Add(At(mark, Node::Kind::Null), anchor); }
    void OnAlias(const Mark& mark, Anchor anchor) override {
        // An anchor is recorded only when its node is complete, so an alias within that node does
        // not find it.
        if (!anchors.contains(anchor)) At(mark, Node::Kind::Null).Fail("an alias inside its own anchor");
        // Adds a copy that shares its children with the anchored node. It carries no anchor, so
        // nothing is recorded twice.
        Add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Add(At(mark, Node::Kind::Scalar, text), anchor);
    }
    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.push_back({At(mark, Node::Kind::List), anchor});
    }
    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.push_back({At(mark, Node::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void Close() {
        // Must leave the stack before Add runs, since Add takes the top for the parent.
        Open closed = std::move(open.back());
        open.pop_back();
        if (closed.node.children) closed.node.children->shrink_to_fit();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else if (open.back().node.IsList()) {
            open.back().node.Append(std::move(node));
        } else {
            AddToMap(open.back(), std::move(node));
        }
    }

    static void AddToMap(Open& map, Node node) {
        // Keys and values arrive in turn: for "a: 1" the first call stores "a", and the second
        // adds 1 under it and clears the key for the next pair.
        if (!map.key) {
            // Text fails on anything but a scalar, so a list, a map or a null cannot be a key.
            if (map.node.Find(node.Text())) node.Fail("duplicate key {}", node.Text());
            map.key = std::move(node);
            return;
        }
        node.key = std::move(map.key->text);
        node.line = map.key->line;
        // Set would search for the key once more, though it is known to be new.
        map.node.Own().push_back(std::move(node));
        map.key.reset();
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<Anchor, Node> anchors;
    bool hasBegun = false;
};

Node Node::Parse(std::string_view text, std::string file) {
    NodeBuilder builder(std::move(file));
    std::istringstream stream{std::string(text)};
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) continue;
    } catch (const YAML::Exception& error) {
        // Catches only the parser's own errors; a ContentError from the builder already names its
        // line and passes through.
        builder.At(error.mark, Kind::Null).Fail("{}", error.msg);
    }
    return std::move(builder.root);
}
