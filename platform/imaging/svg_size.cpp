#include "platform/imaging/svg_size.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace hrx {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A number as the reader scans it, from exactly where it stands: sign,
// digits, fraction, exponent, kept to the 63 characters of its buffer; 0
// when there is none.
double scan_number(const char*& s) {
    std::string text;
    auto keep = [&](char c) {
        if (text.size() < 63) text += c;
    };
    auto digits = [&] {
        while (*s >= '0' && *s <= '9') keep(*s++);
    };
    if (*s == '+' || *s == '-') keep(*s++);
    digits();
    if (*s == '.') {
        keep(*s++);
        digits();
    }
    if ((*s == 'e' || *s == 'E') && s[1] != 'm' && s[1] != 'x') {
        keep(*s++);
        if (*s == '+' || *s == '-') keep(*s++);
        digits();
    }
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    return std::isfinite(v) ? v : 0;
}

// A width or height: a positive length in absolute units; a share of an
// unknown size or a unit of the font is no size.
double length_of(const std::string& value) {
    const char* s = value.c_str();
    double v = scan_number(s);
    std::string unit(s);
    while (!unit.empty() && is_blank(unit.back())) unit.pop_back();
    for (const char* u : {"", "px", "pt", "pc", "mm", "cm", "in"})
        if (unit == u) return v;
    return 0;
}

struct Attribute {
    std::string name, value;
};

// An element's text between "<" and ">" as the reader splits it: a name
// running to the first blank, then at most 127 attributes, the last of them
// before a "/" in place of a name.
struct Element {
    std::string name;
    bool closing = false;  // "</name>"
    bool empty = false;    // "<name .../>"
    std::vector<Attribute> attributes;
};

Element element_of(const std::string& text) {
    Element e;
    const char* s = text.c_str();
    while (*s && is_blank(*s)) ++s;
    if (*s == '/') {
        e.closing = true;
        ++s;
    }
    if (!*s || *s == '?' || *s == '!') return {};
    const char* name = s;
    while (*s && !is_blank(*s)) ++s;
    e.name.assign(name, s);
    if (*s) ++s;
    while (e.attributes.size() < 127) {
        while (*s && is_blank(*s)) ++s;
        if (!*s) break;
        if (*s == '/') {
            e.empty = true;
            break;
        }
        const char* n = s;
        while (*s && !is_blank(*s) && *s != '=') ++s;
        std::string attribute(n, s);
        if (*s) ++s;
        while (*s && *s != '"' && *s != '\'') ++s;
        if (!*s) break;
        char quote = *s++;
        const char* value = s;
        while (*s && *s != quote) ++s;
        e.attributes.push_back({attribute, std::string(value, s)});
        if (*s) ++s;
    }
    return e;
}

struct Size {
    double width = 0, height = 0, view_width = 0, view_height = 0;
};

void read_svg_element(const Element& element, Size& size) {
    for (const Attribute& a : element.attributes) {
        if (a.name == "width") size.width = length_of(a.value);
        else if (a.name == "height") size.height = length_of(a.value);
        else if (a.name == "viewBox") {
            const char* s = a.value.c_str();
            double box[4] = {scan_number(s), 0, 0, 0};
            for (int i = 1; i < 4; ++i) {
                while (*s && (is_blank(*s) || *s == '%' || *s == ',')) ++s;
                // A viewBox that ends early ends the reading of the element.
                if (!*s) return;
                box[i] = scan_number(s);
            }
            size.view_width = box[2];
            size.view_height = box[3];
        }
    }
}

// The size that SDL_image's reader ends with, on each side: the length
// given, or the viewBox's when none (0) is given.
bool side_known(double length, double view) { return length > 0 || (length == 0 && view > 0); }

}  // namespace

bool svg_has_size(const std::string& bytes) {
    const std::string text(bytes.c_str());  // the reader stops at a NUL byte
    Size size;
    bool any = false, in_defs = false;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at)) {
        std::size_t end = text.find('>', at + 1);
        if (end == std::string::npos) break;  // an element is read only once its ">" comes
        Element e = element_of(text.substr(at + 1, end - at - 1));
        at = end + 1;
        // What stands inside <defs> is kept for later use, never read as the picture.
        if (e.name == "defs") in_defs = !e.closing && !e.empty;
        if (e.name != "svg" || e.closing || in_defs) continue;
        any = true;
        read_svg_element(e, size);
    }
    return any && side_known(size.width, size.view_width) && side_known(size.height, size.view_height);
}

}  // namespace hrx
