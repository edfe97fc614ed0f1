#pragma once
// The dense page the benchmarks share: about 20 MiB of ordinary markup packed
// tight (tables, forms, lists, styles, entities, comments), many tags and
// attributes per byte, unlike real pages with their long texts and scripts.

#include <string>

namespace tp::bench {

inline const std::string& DensePage() {
    static const std::string page = [] {
        std::string text = "<!DOCTYPE html>\n<html><head><title>Big &amp; page</title>"
                           "<style>.a { color: red } td.b { font-size: 10px }</style></head><body>\n";
        int row = 0;
        while (text.size() < 20u * 1024 * 1024) {
            text +=
                "<div class=\"section\" id=\"s" + std::to_string(row) + "\"><h2>Section " +
                std::to_string(row) +
                "</h2>\n<p style=\"color:blue\">Some <b>bold</b> text &amp; a <a href=\"page.html?x=1&y=2\">"
                "link</a>.</p>\n<table border=1 width=\"100%\"><tr><td nowrap onclick=\"go()\">a</td>"
                "<td colspan=2>b</td></tr></table>\n<ul><li>one<li>two<li>three</ul>\n"
                "<form><select name=s><option value=1 selected>One<option>Two</select>"
                "<input type=text name=t size=20 maxlength=40></form><!-- comment -->\n</div>\n";
            ++row;
        }
        return text + "</body></html>\n";
    }();
    return page;
}

} // namespace tp::bench
