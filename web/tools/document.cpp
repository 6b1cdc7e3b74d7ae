/*
 * Keeps a small document in memory behind the tv_ functions and turns it into markup and style
 * rules. Callers hold integer slots; a slot leads through `slots` to an index in `nodes`, where
 * elements, texts, strings, numbers and flags lie side by side. Calls and property settings change
 * those nodes, and Markup, StyleRules and Title read the result once building is done. All of this
 * state is global, so a process has one document. Whatever the functions don't support ends the
 * program through Unknown.
 */
#include "web/tools/document.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tessimo::web::recorded {

namespace {

// Plain values and parts of the document share these kinds, so one sort of slot can refer to
// either. A Flag keeps its truth in `number`, zero for false.
enum class Kind { Undefined, Null, String, Number, Flag, Document, Element, Text, Style, Function };

// Links between nodes are indexes into `nodes`, not pointers, so they stay good when the vector
// grows and moves its contents.
struct Node {
    explicit Node(Kind k, std::string t = {}, double n = 0)
        : kind(k), text(std::move(t)), number(n) {}
    Kind kind;
    std::string text; // a string's value, a text node's data, an element's tag
    double number;
    // -1 while the node has no parent: a new or removed element, and the body itself.
    int parent = -1;
    std::vector<int> children;
    std::vector<std::pair<std::string, std::string>> attributes; // in the order first set
    std::vector<std::pair<std::string, std::string>> style;      // the same, for an element's style
    // Index of the separate Style node that holds this element's declarations, or -1 until its
    // "style" is first read.
    int styleNode = -1;
};

// The first four entries have fixed indexes: 0 undefined, 1 null, 2 the document, 3 the body. The
// constants below and the checks for 0 and 1 rely on this order.
std::vector<Node> nodes{Node(Kind::Undefined), Node(Kind::Null), Node(Kind::Document),
                        Node(Kind::Element, "body")};
constexpr int kDocument = 2, kBody = 3;
std::string title;
// Several slots may lead to one node. Slots 0 and 1 lead to nodes 0 and 1, so for undefined and
// null the slot and the node index are the same number.
std::vector<int> slots{0, 1}; // slot -> node
std::vector<int> freeSlots;

// Exits with status 1, so an unsupported call stops the drawing instead of leaving a gap in it. As
// it does not return, callers such as Text and tv_get can end with it and need no value to return.
[[noreturn]] void Unknown(const std::string& what) {
    std::fprintf(stderr, "the page drawn at build time does not know %s\n", what.c_str());
    std::exit(1);
}

// Growing the vector may move every node, so a Node& or a pointer into one must not be used after
// this call; look the node up again by index. Nodes are never removed, even when their last slot
// is freed.
int NewNode(Node node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size() - 1);
}

// Gives a node a slot, reusing the one freed last: after slots 5 and 7 are freed in that order,
// the next value gets 7.
int Put(int node) {
    if (node <= 1) {
        return node; // undefined and null have their slots
    }
    if (!freeSlots.empty()) {
        const int slot = freeSlots.back();
        freeSlots.pop_back();
        slots[static_cast<std::size_t>(slot)] = node;
        return slot;
    }
    slots.push_back(node);
    return static_cast<int>(slots.size() - 1);
}

// The index into `slots` is range checked. A freed slot reads as undefined until it is reused,
// since tv_free points it at node 0. The reference holds only until the next NewNode.
Node& At(int slot) {
    return nodes[static_cast<std::size_t>(slots.at(static_cast<std::size_t>(slot)))];
}
int NodeOf(int slot) {
    return slots.at(static_cast<std::size_t>(slot));
}

// Numbers are cut to whole ones, so 4 gives "4" and not "4.000000". Flags, null and undefined have
// no text here and end the program.
std::string Text(int slot) {
    const Node& n = At(slot);
    if (n.kind == Kind::String) {
        return n.text;
    }
    if (n.kind == Kind::Number) {
        return std::to_string(static_cast<long long>(n.number));
    }
    Unknown("a text made of anything but a string or number");
}

// Truth as script has it: 0, the empty string, null and undefined are false, while the string "0"
// and any element are true.
bool Flag(int slot) {
    const Node& n = At(slot);
    switch (n.kind) {
    case Kind::Undefined:
    case Kind::Null:
        return false;
    case Kind::Flag:
    case Kind::Number:
        return n.number != 0;
    case Kind::String:
        return !n.text.empty();
    default:
        return true;
    }
}

// A null pointer means the attribute is absent, which differs from present but empty, as a set
// "hidden" is. The pointer holds only until the element's attributes change.
std::string* Attribute(Node& element, const std::string& name) {
    for (auto& [key, value] : element.attributes) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// An existing attribute keeps its place and only its value changes, so setting one twice does not
// alter the order of the markup.
void SetAttribute(Node& element, const std::string& name, const std::string& value) {
    if (std::string* existing = Attribute(element, name)) {
        *existing = value;
    } else {
        element.attributes.emplace_back(name, value);
    }
}

void RemoveAttribute(Node& element, const std::string& name) {
    std::erase_if(element.attributes, [&](const auto& a) { return a.first == name; });
}

// Clears both sides of the link, and does nothing for a node without a parent. The node keeps its
// own children, so a removed subtree can be inserted again whole.
void Detach(int node) {
    const int parent = nodes[static_cast<std::size_t>(node)].parent;
    if (parent >= 0) {
        std::erase(nodes[static_cast<std::size_t>(parent)].children, node);
        nodes[static_cast<std::size_t>(node)].parent = -1;
    }
}

// Puts `node` in front of the child `before`, or at the end if `before` is no child of `parent`.
// Both -1 and the null node, index 1, therefore mean the end, as null can't itself be inserted.
void Insert(int parent, int node, int before) {
    if (nodes[static_cast<std::size_t>(node)].kind != Kind::Element &&
        nodes[static_cast<std::size_t>(node)].kind != Kind::Text) {
        Unknown("inserting anything but an element or a text");
    }
    // Must come before the search: if the node moves within the same parent, its old entry has to
    // be gone, or it would be listed twice and a later erase would invalidate the iterators.
    Detach(node);
    auto& children = nodes[static_cast<std::size_t>(parent)].children;
    auto at = children.end();
    for (auto i = children.begin(); i != children.end(); ++i) {
        if (*i == before) {
            at = i;
        }
    }
    children.insert(at, node);
    nodes[static_cast<std::size_t>(node)].parent = parent;
}

// Climbs from `inner` towards the root, so a node contains itself. With the body as `outer` this
// tells whether a node is in the document.
bool Contains(int outer, int inner) {
    for (int n = inner; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
        if (n == outer) {
            return true;
        }
    }
    return false;
}

// Depth first, so the first match in document order wins; -1 if there is none. Starting from the
// body, it does not see elements that are detached.
int Find(int node, const std::string& id) {
    Node& n = nodes[static_cast<std::size_t>(node)];
    if (n.kind == Kind::Element) {
        if (const std::string* own = Attribute(n, "id"); own != nullptr && *own == id) {
            return node;
        }
    }
    for (int child : n.children) {
        if (const int found = Find(child, id); found >= 0) {
            return found;
        }
    }
    return -1;
}

// Boolean properties that the element carries as attributes.
bool IsFlagAttribute(const char* name) {
    return std::strcmp(name, "hidden") == 0 || std::strcmp(name, "disabled") == 0 ||
           std::strcmp(name, "autofocus") == 0;
}

// Turns script property names into the attributes that carry them, as className into class. `e`
// must not be used after NewNode in the textContent branch, which may move the nodes.
void SetElementProperty(int node, const char* name, int value) {
    Node& e = nodes[static_cast<std::size_t>(node)];
    if (std::strcmp(name, "id") == 0) {
        SetAttribute(e, "id", Text(value));
    } else if (std::strcmp(name, "className") == 0) {
        SetAttribute(e, "class", Text(value));
    } else if (std::strcmp(name, "tabIndex") == 0) {
        SetAttribute(e, "tabindex", Text(value));
    } else if (IsFlagAttribute(name)) {
        if (Flag(value)) {
            // Such an attribute counts by being there, whatever its value, so false has to remove
            // it rather than write "false".
            SetAttribute(e, name, "");
        } else {
            RemoveAttribute(e, name);
        }
    } else if (std::strcmp(name, "textContent") == 0) {
        // Loops over a copy, since Detach erases from e.children on each turn.
        for (int child : std::vector<int>(e.children)) {
            Detach(child);
        }
        // Empty text leaves the element with no child at all. Otherwise the -1 matches no child
        // and the new text goes in at the end.
        if (const std::string text = Text(value); !text.empty()) {
            Insert(node, NewNode(Node(Kind::Text, text)), -1);
        }
    } else {
        Unknown(std::string("the element property ") + name);
    }
}

// "backgroundColor" -> "background-color".
std::string CssName(const char* name) {
    std::string out;
    for (; *name != 0; ++name) {
        if (*name >= 'A' && *name <= 'Z') {
            out += '-';
            out += static_cast<char>(*name - 'A' + 'a');
        } else {
            out += *name;
        }
    }
    return out;
}

// Works through the text once, so its own replacements are not escaped again. The ampersand is
// replaced in both modes, or text that looks like an entity would be decoded when parsed. Angle
// brackets matter only in text, double quotes only inside a quoted attribute value.
std::string Escaped(const std::string& text, bool attribute) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += attribute ? "<" : "&lt;";
            break;
        case '>':
            out += attribute ? ">" : "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Writes the element and, by recursion, its subtree. Inline styles are left out here and go out
// through StyleRules.
void Write(std::string& out, int node) {
    const Node& n = nodes[static_cast<std::size_t>(node)];
    if (n.kind == Kind::Text) {
        out += Escaped(n.text, false);
        return;
    }
    out += "<" + n.text;
    for (const auto& [name, value] : n.attributes) {
        out += " " + name;
        // A set "hidden" is written as the bare name; any other attribute with an empty value
        // still gets its empty quotes.
        if (!value.empty() || !IsFlagAttribute(name.c_str())) {
            out += "=\"" + Escaped(value, true) + "\"";
        }
    }
    out += ">";
    for (int child : n.children) {
        Write(out, child);
    }
    out += "</" + n.text + ">";
}

// An element's selector: its id, or its place under the nearest ancestor with one.
std::string Selector(int node) {
    // For an element without an id it counts the element siblings before it, then recurses to the
    // parent. In a label "Label6" holding text, span, text, span, the second span has one element
    // before it, so its place is 2 and the result is "#Label6>:nth-child(2)".
    Node& n = nodes[static_cast<std::size_t>(node)];
    if (const std::string* id = Attribute(n, "id")) {
        return "#" + *id;
    }
    if (n.parent < 0 || n.parent == kBody) {
        Unknown("an inline style on an element with no id above it");
    }
    int place = 1;
    for (int sibling : nodes[static_cast<std::size_t>(n.parent)].children) {
        if (sibling == node) {
            break;
        }
        // Texts don't count, because nth-child numbers elements only.
        place += nodes[static_cast<std::size_t>(sibling)].kind == Kind::Element ? 1 : 0;
    }
    return Selector(n.parent) + ">:nth-child(" + std::to_string(place) + ")";
}

// Writes nothing if the style was never read or holds no declarations. Two declarations give a
// line such as "#Image1{left:4px;top:6px}".
void WriteRule(std::string& out, int node) {
    Node& n = nodes[static_cast<std::size_t>(node)];
    if (n.styleNode < 0 || nodes[static_cast<std::size_t>(n.styleNode)].style.empty()) {
        return;
    }
    out += Selector(node) + "{";
    const char* sep = "";
    for (const auto& [name, value] : nodes[static_cast<std::size_t>(n.styleNode)].style) {
        out += sep + name + ":" + value;
        sep = ";";
    }
    out += "}\n";
}

void WriteStyles(std::string& out, int node) {
    WriteRule(out, node);
    for (int child : nodes[static_cast<std::size_t>(node)].children) {
        WriteStyles(out, child);
    }
}

// An argument's slot, and whether it is the callee's to free (else lent, -slot - 1).
std::pair<int, bool> Argument(int passed) {
    // The offset of 1 lets slot 0 be lent too: it is passed as -1, and slot 5 as -6, from which 6
    // - 1 gives 5 again.
    return passed < 0 ? std::pair{-passed - 1, false} : std::pair{passed, true};
}

} // namespace

std::string Title() {
    return title;
}

// Writes the body's children without the body tag. Detached elements are not part of it.
std::string Markup() {
    std::string out;
    for (int child : nodes[kBody].children) {
        Write(out, child);
    }
    return out;
}

std::string StyleRules() {
    std::string out;
    WriteStyles(out, kBody);
    // The elements with an id that are not in the document yet (labels not shown).
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int node = static_cast<int>(i);
        // The id is required because it alone can address an element outside the body; with it,
        // Selector returns at once and does not look for a parent. The rule then applies as soon
        // as the element enters the document.
        if (nodes[i].kind == Kind::Element && !Contains(kBody, node) &&
            Attribute(nodes[i], "id") != nullptr) {
            WriteRule(out, node);
        }
    }
    return out;
}

} // namespace tessimo::web::recorded

using namespace tessimo::web::recorded;

extern "C" {

int tv_as_flag(int slot);
void tv_free(int slot);

int tv_global(const char* name) {
    if (std::strcmp(name, "document") != 0) {
        Unknown(std::string("the global ") + name);
    }
    return Put(kDocument);
}
// As with the other functions that return a slot, the caller owns the result and gives it up
// through tv_free or by passing it as an owned argument.
int tv_string(const char* text, std::size_t length) {
    return Put(NewNode(Node(Kind::String, std::string(text, length))));
}
int tv_number(double number) {
    return Put(NewNode(Node(Kind::Number, {}, number)));
}
int tv_flag(int flag) {
    return Put(NewNode(Node(Kind::Flag, {}, flag)));
}
// Makes a second slot for the same node, not a second node: a change through one shows through the
// other, and each is freed by itself.
int tv_copy(int slot) {
    return Put(NodeOf(slot));
}
// Recycles the slot but leaves its node in place. Slots 0 and 1 are shared constants and stay. A
// slot must be freed only once, or it would stand twice in freeSlots and be given to two values.
void tv_free(int slot) {
    if (slot > 1) {
        slots[static_cast<std::size_t>(slot)] = 0;
        freeSlots.push_back(slot);
    }
}
int tv_function(int /*index*/) {
    return Put(NewNode(Node(Kind::Function)));
}

// Each property read returns a slot of its own for the caller to free, even when it leads to a
// node that existed before.
int tv_get(int slot, const char* name) {
    const int node = NodeOf(slot);
    const Kind kind = At(slot).kind;
    if (kind == Kind::Document && std::strcmp(name, "body") == 0) {
        return Put(kBody);
    }
    if (kind == Kind::Document && std::strcmp(name, "activeElement") == 0) {
        return Put(kBody);
    }
    if (kind == Kind::Element && std::strcmp(name, "style") == 0) {
        if (At(slot).styleNode < 0) {
            // NewNode runs before the element is looked up again, as it may move the nodes. Later
            // reads find the same Style node, so all settings collect in one list.
            const int style = NewNode(Node(Kind::Style));
            nodes[static_cast<std::size_t>(node)].styleNode = style;
        }
        return Put(nodes[static_cast<std::size_t>(node)].styleNode);
    }
    if (kind == Kind::Element && std::strcmp(name, "isConnected") == 0) {
        return tv_flag(Contains(kBody, node) ? 1 : 0);
    }
    if (kind == Kind::Element &&
        (std::strcmp(name, "remove") == 0 || std::strcmp(name, "focus") == 0)) {
        return Put(NewNode(Node(Kind::Function))); // to be bound as a listener
    }
    Unknown(std::string("the property ") + name);
}

int tv_get_text(int slot, const char* text, std::size_t length) {
    // The copy supplies the terminating zero that tv_get's comparisons need and a text given by
    // length may lack.
    const std::string name(text, length);
    return tv_get(slot, name.c_str());
}

void tv_set(int slot, const char* name, int passed) {
    const auto [value, owned] = Argument(passed);
    struct Release { // the value's slot, freed once it is set where it was passed
        int slot;
        bool owned;
        // Runs on every return below, after the value's text or truth has been copied into the
        // node.
        ~Release() {
            if (owned) {
                tv_free(slot);
            }
        }
    } release{value, owned};
    const int node = NodeOf(slot);
    switch (At(slot).kind) {
    case Kind::Document:
        if (std::strcmp(name, "title") != 0) {
            Unknown(std::string("the document property ") + name);
        }
        title = Text(value);
        return;
    case Kind::Element:
        SetElementProperty(node, name, value);
        return;
    case Kind::Style: {
        auto& style = nodes[static_cast<std::size_t>(node)].style;
        if (std::strcmp(name, "cssText") == 0) { // "left:4px;top:6px": the whole style anew
            style.clear();
            // The added ";" closes the last declaration, so "left:4px;top:6px" yields two. Empty
            // text yields one piece without a colon, which is skipped, and the style ends up
            // empty.
            std::string text = Text(value) + ";";
            for (std::size_t at = 0, end; (end = text.find(';', at)) != std::string::npos;
                 at = end + 1) {
                const std::string declaration = text.substr(at, end - at);
                if (const std::size_t colon = declaration.find(':'); colon != std::string::npos) {
                    // Splits at the first colon, so a value may contain colons of its own.
                    style.emplace_back(declaration.substr(0, colon), declaration.substr(colon + 1));
                }
            }
            return;
        }
        const std::string property = CssName(name), text = Text(value);
        for (auto& [key, old] : style) {
            if (key == property) {
                old = text;
                return;
            }
        }
        style.emplace_back(property, text);
        return;
    }
    default:
        Unknown(std::string("setting ") + name + " on a value");
    }
}

void tv_set_flag(int slot, const char* name, int flag) {
    // The new slot is not negative, so Argument takes it as owned and tv_set frees it. The two
    // functions below rely on the same.
    tv_set(slot, name, tv_flag(flag));
}
void tv_set_number(int slot, const char* name, double number) {
    tv_set(slot, name, tv_number(number));
}
void tv_set_text(int slot, const char* name, const char* text, std::size_t length) {
    tv_set(slot, name, tv_string(text, length));
}

// Sorts the arguments into slots, runs the method on the node, then frees the owned ones. A method
// without a result returns slot 0, undefined.
int tv_call(int slot, const char* name, const int* args, int count) {
    std::vector<int> arg, own;
    for (int i = 0; i < count; ++i) {
        const auto [s, owned] = Argument(args[i]);
        arg.push_back(s);
        if (owned) {
            own.push_back(s);
        }
    }
    const int node = NodeOf(slot);
    const Kind kind = At(slot).kind;
    const std::string method = name;
    int result = 0;
    if (method == "addEventListener" || method == "removeEventListener" || method == "focus") {
        // Listeners and focus belong to the running game.
    } else if (kind == Kind::Function && method == "bind") {
        result = Put(NewNode(Node(Kind::Function)));
    } else if (kind == Kind::Document && method == "createElement") {
        result = Put(NewNode(Node(Kind::Element, Text(arg.at(0)))));
    } else if (kind == Kind::Document && method == "createTextNode") {
        result = Put(NewNode(Node(Kind::Text, Text(arg.at(0)))));
    } else if (kind == Kind::Document && method == "getElementById") {
        const int found = Find(kBody, Text(arg.at(0)));
        // 1 is the slot of null, the answer for an id that isn't in the document.
        result = found >= 0 ? Put(found) : 1;
    } else if (kind == Kind::Element && method == "appendChild") {
        Insert(node, NodeOf(arg.at(0)), -1);
        // The result gets a slot of its own, because the argument's slot may be freed below.
        result = tv_copy(arg[0]);
    } else if (kind == Kind::Element && method == "append") {
        for (int a : arg) {
            const bool text = At(a).kind == Kind::String || At(a).kind == Kind::Number;
            // A string or number becomes a new text node, even an empty string, which then writes
            // as nothing. Elements are moved in as they are.
            Insert(node, text ? NewNode(Node(Kind::Text, Text(a))) : NodeOf(a), -1);
        }
    } else if (kind == Kind::Element && method == "insertBefore") {
        // With null as the second argument the index is 1, which is no child, so the node goes to
        // the end.
        Insert(node, NodeOf(arg.at(0)), NodeOf(arg.at(1)));
        result = tv_copy(arg[0]);
    } else if (kind == Kind::Element && method == "remove") {
        Detach(node);
    } else if (kind == Kind::Element && method == "setAttribute") {
        SetAttribute(nodes[static_cast<std::size_t>(node)], Text(arg.at(0)), Text(arg.at(1)));
    } else if (kind == Kind::Element && method == "removeAttribute") {
        RemoveAttribute(nodes[static_cast<std::size_t>(node)], Text(arg.at(0)));
    } else if (kind == Kind::Element && method == "contains") {
        result = tv_flag(Contains(node, NodeOf(arg.at(0))) ? 1 : 0);
    } else {
        Unknown("the method " + method);
    }
    // Comes last, since the branches above still read the arguments through these slots.
    for (int a : own) {
        tv_free(a);
    }
    return result;
}

int tv_call_flag(int slot, const char* name, const int* args, int count) {
    const int result = tv_call(slot, name, args, count);
    // The truth is read before the slot is freed; afterwards it would read as undefined and so as
    // false.
    const int flag = tv_as_flag(result);
    tv_free(result);
    return flag;
}

int tv_apply(int /*slot*/, const int* /*args*/, int /*count*/) {
    Unknown("calling a function");
}

std::size_t tv_utf8_length(int slot) {
    return Text(slot).size();
}
void tv_utf8_copy(int slot, char* out, std::size_t size) {
    const std::string text = Text(slot);
    // `size` includes the terminating zero: a text of 5 bytes needs 6, one more than
    // tv_utf8_length returns, or its last byte is cut off.
    std::snprintf(out, size, "%s", text.c_str());
}
double tv_as_number(int slot) {
    const Node& n = At(slot);
    if (n.kind != Kind::Number && n.kind != Kind::Flag) {
        Unknown("a number made of anything but a number");
    }
    return n.number;
}
int tv_as_flag(int slot) {
    return Flag(slot) ? 1 : 0;
}
// Strict equality: the number 1 and the flag true differ in kind and are not the same. Strings
// compare by content, but elements by identity, so two slots of one tile match while two buttons
// with equal attributes do not.
int tv_same(int a, int b) {
    const Node &x = At(a), &y = At(b);
    if (x.kind != y.kind) {
        return 0;
    }
    switch (x.kind) {
    case Kind::String:
        return x.text == y.text ? 1 : 0;
    case Kind::Number:
    case Kind::Flag:
        return x.number == y.number ? 1 : 0;
    case Kind::Undefined:
    case Kind::Null:
        return 1;
    default:
        return NodeOf(a) == NodeOf(b) ? 1 : 0;
    }
}

} // extern "C"
