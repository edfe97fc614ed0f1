// Parser speed: our page tree against gumbo, myhtml and libxml2's HTML parser,
// single thread, warm, on the same bytes: the real-world pages of
// htmlparser-benchmark one by one, their concatenation as one large page, a
// generated JSP corpus and the dense page of tags and attributes. A memchr scan for '<' is the floor. Also:
// memory per source byte, saving an unedited tree, and the bytes one attribute edit rewrites. After the runs,
// the ratios of our speed to each competitor's are printed.

#include "bench/common/DensePage.h"
#include "bench/common/RunWithRatios.h"
#include "host/tree/PageTree.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gumbo.h>
#include <iostream>
#include <libxml/HTMLparser.h>
#include <map>
#include <memory>
#include <myhtml/api.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Corpus = std::vector<std::string>;

// With the error_code a folder that cannot be opened gives no entries instead of an exception; the
// list is then empty and RunOver skips the run over single pages.
Corpus LoadRealWorld() {
    Corpus pages;
    std::error_code ec;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(TP_HTMLPARSER_CORPUS, ec)) {
        paths.push_back(entry.path());
    }
    // The order of a directory listing is unspecified; sorting makes the concatenated page the
    // same bytes on every run.
    std::sort(paths.begin(), paths.end());
    for (const auto& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        pages.push_back(buffer.str());
    }
    return pages;
}

// A JSP shop page family: directives, scriptlets and expressions, JSP comments,
// jsp: actions, tag-library tags, JSP inside attribute values and inside tags.
std::string GenerateJsp(int rows) {
    std::string page =
        "<%@ page language=\"java\" contentType=\"text/html; charset=UTF-8\" import=\"java.util.*\" %>\n"
        "<%@ taglib uri=\"http://java.sun.com/jsp/jstl/core\" prefix=\"c\" %>\n"
        "<%@ include file=\"header.jspf\" %>\n"
        "<jsp:useBean id=\"cart\" class=\"shop.Cart\" scope=\"session\"/>\n"
        "<html><head><title>Shop</title><script>var n = <%= cart.size() %>;</script></head><body>\n";
    // The row number goes into ids, field names and declared counters, so the rows are not byte
    // for byte repeats of each other.
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        page += "<%-- row " + n + " --%>\n<table class=\"items\" id=\"t" + n + "\"><tr>\n";
        page += "<c:forEach items=\"${cart.items}\" var=\"item\" varStatus=\"s\"><td class='<%= (i % 2 == 0) "
                "? \"even\" : \"odd\" %>'>\n";
        // The expression holds double quotes inside a double-quoted value. A parser that does not
        // know JSP ends the value at the first inner quote; one that does must go on to the
        // closing %> first.
        page += "<a href=\"<%= response.encodeURL(\"item.jsp?id=\" + item.getId()) %>\" title=\"Item " + n +
                "\"><c:out value=\"${item.name}\"/></a>\n";
        page += "<% if (item.isOnSale()) { %><span class=sale>Sale!</span><% } %>\n";
        // Here the expression stands where an attribute would, so the tag has JSP between its
        // attributes and not only in their values.
        page +=
            "<input type=\"checkbox\" name=\"sel" + n + "\" <%= item.isSelected() ? \"checked\" : \"\" %>>\n";
        page += "<jsp:include page=\"price.jsp\" flush=\"true\"><jsp:param name=\"id\" value=\"" + n +
                "\"/></jsp:include>\n";
        // The cells, the paragraph and the options have no end tags, so a parser has to close them
        // itself.
        page += "<td>&nbsp;<%! int counter" + n + " = 0; %><p>Qty <select name=q" + n +
                "><option>1<option>2<option selected>3</select>\n";
        page += "</c:forEach></tr></table>\n";
    }
    page += "</body></html>\n";
    return page;
}

// The corpora are function statics, built on first use and kept until the program ends. The
// benchmarks fetch them before their timed loops, so reading and generating stay off the clock,
// and a tree may point into their bytes.
const Corpus& RealWorld() {
    static const Corpus pages = LoadRealWorld();
    return pages;
}
const Corpus& Concatenated() {
    // The pages are joined end to end without a separator, so this text has as many bytes as all
    // the single pages together. That is what makes the last comparison in PrintRatios a fair one.
    static const Corpus one = [] {
        std::string all;
        for (const std::string& page : RealWorld()) {
            all += page;
        }
        return Corpus{all};
    }();
    return one;
}
const Corpus& Jsp() {
    static const Corpus pages{GenerateJsp(8000)};
    return pages;
}

const Corpus& Dense() {
    static const Corpus pages{tp::bench::DensePage()};
    return pages;
}

// The values are the benchmark arguments and so become part of the run names: BM_PageTree/2 is the
// JSP corpus. kCorpusCount must stay last, since it sizes the name table and bounds the registered
// range. A new kind needs its own case in CorpusOf, where every other value falls to the dense
// page, and a name in the same position in CorpusName.
enum CorpusKind { kPages, kOneLargePage, kJsp, kDense, kCorpusCount };

const Corpus& CorpusOf(int which) {
    switch (which) {
    case kPages:
        return RealWorld();
    case kOneLargePage:
        return Concatenated();
    case kJsp:
        return Jsp();
    default:
        return Dense();
    }
}
const char* CorpusName(int which) {
    static constexpr const char* kNames[kCorpusCount] = {"pages", "one large page", "jsp", "dense"};
    return kNames[which];
}

std::size_t TotalBytes(const Corpus& corpus) {
    std::size_t total = 0;
    for (const std::string& page : corpus) {
        total += page.size();
    }
    return total;
}

// One iteration parses every page of the corpus, so the time shown is for the whole corpus and not
// for a page. Anything parse does, including freeing its result, is inside the clock.
template <typename Parse> void RunOver(benchmark::State& state, Parse parse) {
    const Corpus& corpus = CorpusOf(static_cast<int>(state.range(0)));
    if (corpus.empty()) {
        state.SkipWithError("corpus not installed");
        return;
    }
    for (auto _ : state) {
        for (const std::string& page : corpus) {
            parse(page);
        }
    }
    // This yields the bytes_per_second counter that RatioReporter reads. Ten iterations over pages
    // of 300 and 700 bytes count as 10 000 bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes(corpus)));
    state.SetLabel(CorpusName(static_cast<int>(state.range(0))));
}

// The tree parses the page's bytes where they are, as the other parsers do and
// as the program does (a page read is moved into its tree, a large page only
// looked at is mapped): the corpus keeps them alive.
void BM_PageTree(benchmark::State& state) {
    // The deleter does nothing because the string belongs to the static corpus; a real one would
    // free memory the tree does not own.
    RunOver(state, [](const std::string& page) {
        tp::tree::PageTree tree{
            tp::tree::SourceText(page, std::shared_ptr<const void>(&page, [](const void*) {}))};
        benchmark::DoNotOptimize(tree.nodeCount());
    });
}

// The same with a tree that owns a copy of the page, made inside the clock: the
// figure this benchmark gave before trees could parse bytes they do not own.
void BM_PageTreeOfACopy(benchmark::State& state) {
    RunOver(state, [](const std::string& page) {
        tp::tree::PageTree tree{page};
        benchmark::DoNotOptimize(tree.nodeCount());
    });
}

// The output is destroyed inside the clock, just as the page tree's destructor runs inside it, so
// both figures include the release of memory.
void BM_Gumbo(benchmark::State& state) {
    RunOver(state, [](const std::string& page) {
        GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
        benchmark::DoNotOptimize(output);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    });
}

// The parser and its tree are made once and every page is parsed into the same tree, so their
// creation and destruction are not timed. RunOver returns here even when it skips, so both are
// freed in that case too.
void BM_MyHtml(benchmark::State& state) {
    myhtml_t* myhtml = myhtml_create();
    myhtml_init(myhtml, MyHTML_OPTIONS_PARSE_MODE_SINGLE, 1, 0);
    myhtml_tree_t* tree = myhtml_tree_create();
    myhtml_tree_init(tree, myhtml);
    RunOver(state, [&](const std::string& page) {
        myhtml_parse(tree, MyENCODING_UTF_8, page.data(), page.size());
        benchmark::DoNotOptimize(tree);
    });
    myhtml_tree_destroy(tree);
    myhtml_destroy(myhtml);
}

// The length is passed as an int, so a page must stay below 2 GiB. The options keep the parser
// going on broken markup and stop it from printing messages, which would cost time on real pages.
void BM_LibXml2(benchmark::State& state) {
    RunOver(state, [](const std::string& page) {
        htmlDocPtr doc =
            htmlReadMemory(page.data(), static_cast<int>(page.size()), "page.html", "UTF-8",
                           HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    });
}

void BM_MemchrFloor(benchmark::State& state) {
    RunOver(state, [](const std::string& page) {
        std::size_t count = 0;
        const char* p = page.data();
        const char* end = p + page.size();
        // Stepping past each match is what ends the loop: in "a<b<" the second match is the last
        // byte, p then equals end, and a search of length 0 gives null with the count at 2.
        while ((p = static_cast<const char*>(std::memchr(p, '<', end - p))) != nullptr) {
            ++count;
            ++p;
        }
        benchmark::DoNotOptimize(count);
    });
}

// Only the first page is saved, so this is registered for corpora of a single page. The parse
// comes before the loop and is not timed.
void BM_SaveUnedited(benchmark::State& state) {
    const Corpus& corpus = CorpusOf(static_cast<int>(state.range(0)));
    if (corpus.empty()) {
        state.SkipWithError("corpus not installed");
        return;
    }
    const tp::tree::PageTree tree{corpus.front()};
    for (auto _ : state) {
        std::string saved = tree.save();
        benchmark::DoNotOptimize(saved.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.front().size()));
    state.SetLabel(CorpusName(static_cast<int>(state.range(0))));
}

// Saving after one attribute edit in the middle of the page; the counter says
// how many bytes of the output differ from the input (the rest is copied).
void BM_SaveAfterOneAttributeEdit(benchmark::State& state) {
    const Corpus& corpus = CorpusOf(static_cast<int>(state.range(0)));
    if (corpus.empty()) {
        state.SkipWithError("corpus not installed");
        return;
    }
    const std::string& page = corpus.front();
    tp::tree::PageTree tree{page};
    tp::tree::NodeId target = tp::tree::kNoNode;
    // The search starts at the middle node, id 500 of 1000, and takes the first element from there
    // whose first attribute has a plain value. Attributes without a value or marked as JSP are
    // passed over; if none fits before the end, target stays kNoNode.
    for (tp::tree::NodeId id = static_cast<tp::tree::NodeId>(tree.nodeCount() / 2); id < tree.nodeCount();
         ++id) {
        if (tree.kind(id) == tp::tree::NodeKind::Element && tree.attributeCount(id) > 0 &&
            tree.attribute(id, 0).hasValue && !tree.attribute(id, 0).isJsp) {
            target = id;
            break;
        }
    }
    // The test for kNoNode must come first, so that no attribute is asked of a node that was not
    // found. The edit is made once, before the loop; only the saves are timed.
    if (target == tp::tree::kNoNode ||
        !tree.setAttribute(target, tree.attribute(target, 0).name, "edited-value")) {
        state.SkipWithError("no attribute to edit");
        return;
    }
    // Declared outside the loop because the last output is compared with the page afterwards.
    std::string saved;
    for (auto _ : state) {
        saved = tree.save();
        benchmark::DoNotOptimize(saved.data());
    }
    std::size_t prefix = 0;
    while (prefix < saved.size() && prefix < page.size() && saved[prefix] == page[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix in either text. For "aa" saved as "aaa" the prefix
    // is 2, which leaves the suffix 0 and the result 1; without the bound the suffix would be 2
    // and the unsigned subtraction below would wrap.
    while (suffix < saved.size() - prefix && suffix < page.size() - prefix &&
           saved[saved.size() - 1 - suffix] == page[page.size() - 1 - suffix]) {
        ++suffix;
    }
    // Letters the old and new values share at their ends do not count: a="one" turned into
    // a="edited-value" has 16 bytes, a prefix of 3 and a suffix of 2 (the e and the quote), so 11
    // are rewritten.
    state.counters["bytes_rewritten"] = static_cast<double>(saved.size() - prefix - suffix);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    state.SetLabel(CorpusName(static_cast<int>(state.range(0))));
}

void BM_TreeMemory(benchmark::State& state) {
    const Corpus& corpus = CorpusOf(static_cast<int>(state.range(0)));
    if (corpus.empty()) {
        state.SkipWithError("corpus not installed");
        return;
    }
    std::size_t held = 0;
    std::size_t source = 0;
    for (auto _ : state) {
        // Both sums start again in each iteration, so the ratio describes one pass over the corpus
        // however many iterations run. A tree is released before the next page is parsed; the sum
        // is over trees that do not exist together.
        held = 0;
        source = 0;
        for (const std::string& page : corpus) {
            tp::tree::PageTree tree{page};
            held += tree.memoryUsage();
            source += page.size();
        }
    }
    state.counters["bytes_per_source_byte"] = static_cast<double>(held) / static_cast<double>(source);
    state.SetLabel(CorpusName(static_cast<int>(state.range(0))));
}

// Registers one run per corpus, named like BM_Gumbo/0 to BM_Gumbo/3. PrintRatios looks the runs up
// by exactly these names; an option such as Iterations or UseRealTime adds a suffix to the name,
// and the run would then be left out of the ratios.
#define TP_OVER_CORPORA(bm) BENCHMARK(bm)->DenseRange(0, kCorpusCount - 1)->Unit(benchmark::kMillisecond)
TP_OVER_CORPORA(BM_PageTree);
BENCHMARK(BM_PageTreeOfACopy)->Arg(kPages)->Arg(kOneLargePage)->Unit(benchmark::kMillisecond);
TP_OVER_CORPORA(BM_Gumbo);
TP_OVER_CORPORA(BM_MyHtml);
TP_OVER_CORPORA(BM_LibXml2);
TP_OVER_CORPORA(BM_MemchrFloor);
BENCHMARK(BM_SaveUnedited)->Arg(kOneLargePage)->Arg(kJsp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAfterOneAttributeEdit)->Arg(kOneLargePage)->Arg(kJsp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeMemory)->Arg(kPages)->Arg(kJsp)->Arg(kDense)->Unit(benchmark::kMillisecond)->Iterations(1);

// Collects the speed of each run so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The base class prints the usual table first. Runs without a byte count, such as those of
    // BM_TreeMemory, are not stored, and when a name comes again the later speed replaces the
    // earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end()) {
                m_speed[run.benchmark_name()] = it->second.value;
            }
        }
    }

    void PrintRatios() const {
        std::cout << "\nMB/s and our speed relative to each parser (higher is better for us):\n";
        for (int which = 0; which < kCorpusCount; ++which) {
            const std::string corpus = std::to_string(which);
            const auto ours = m_speed.find("BM_PageTree/" + corpus);
            // A filter on the command line may have left this run out; without our speed there is
            // nothing to compare for the corpus.
            if (ours == m_speed.end()) {
                continue;
            }
            std::cout << "  " << CorpusName(which) << ": page tree " << ours->second / 1e6 << " MB/s";
            for (const char* other : {"BM_Gumbo", "BM_MyHtml", "BM_LibXml2", "BM_MemchrFloor"}) {
                const auto it = m_speed.find(std::string(other) + "/" + corpus);
                if (it != m_speed.end() && it->second > 0) {
                    // Adding 3 skips the "BM_" of the name. With the page tree at 600 MB/s and
                    // gumbo at 150 this prints "Gumbo 150 MB/s (x4)"; a megabyte here is 10^6
                    // bytes.
                    std::cout << "; " << other + 3 << " " << it->second / 1e6 << " MB/s (x"
                              << ours->second / it->second << ")";
                }
            }
            std::cout << "\n";
        }
        // The text is the same in both runs, so the quotient shows what page size does to the
        // speed: 500 MB/s on many pages against 400 on the large one prints x1.25, and a value
        // above 1 means the large page is slower.
        const auto many = m_speed.find("BM_PageTree/" + std::to_string(kPages));
        const auto one = m_speed.find("BM_PageTree/" + std::to_string(kOneLargePage));
        if (many != m_speed.end() && one != m_speed.end() && one->second > 0) {
            std::cout << "  the same text as many pages is x" << many->second / one->second
                      << " the speed of one large page\n";
        }
    }

private:
    // Bytes per second by full run name, argument included, such as "BM_PageTree/1".
    std::map<std::string, double> m_speed;
};

} // namespace

int main(int argc, char** argv) {
    return tp::bench::RunWithRatios<RatioReporter>(argc, argv);
}
