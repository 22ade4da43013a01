// Hand-analysed segments for the clause-stage tests: a word list built from one line per item
// (its CodeString, its French word, its English variants), then the group table, the clause
// boundaries, the phrase extents and the position sets laid over it, on an engine context with
// the sample data loaded (so the English paradigm bounds are the real ones).
//
// Variants are written "paradigm:form:text" per part, parts joined by ';', variants by '|'.
// A paradigm is a number or N, A, S, V, L (a paradigm inside the noun, adjective, special
// adjective and verb ranges: noun base + 1, adjective base + 1, adjective base + 21, verb
// base + 1; the ranges meet at their bases; L the literal 32000), optionally with "+k".
// "N:1:cat|V:0:go;L:0:out" is two variants.
#pragma once

#include "lexical_fixture.h"

#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "data_files.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {

#define FR(text) std::string(platform::oem850(text).data())

// A 30-position CodeString: the given start, blanks after it, then single 0-based positions.
inline std::string Code0(const std::string &start,
                         std::initializer_list<std::pair<int, char>> at = {}) {
    std::string code = start.substr(0, 30);
    code.resize(30, ' ');
    for (const auto &[k, c] : at)
        code[static_cast<std::size_t>(k)] = c;
    return code;
}

struct ItemLine {
    std::string code;
    std::string word = "mot";
    std::string variants = "L:0:word";
};

// The paradigm a token names.
inline std::int16_t ParadigmOf(const std::string &token) {
    const FlexBounds &b = Tables().bounds;
    const struct {
        char letter;
        int paradigm;
    } named[] = {{'N', b.nounBase + 1},
                 {'A', b.adjBase + 1},
                 {'S', b.adjBase + 21},
                 {'V', b.verbBase + 1},
                 {'L', feframework::kLiteralParadigm}};
    int base = 0;
    std::size_t rest = 0;
    for (const auto &n : named)
        if (!token.empty() && token[0] == n.letter) {
            base = n.paradigm;
            rest = 1;
        }
    const std::string tail = token.substr(rest);
    return static_cast<std::int16_t>(base + (tail.empty() ? 0 : std::atoi(tail.c_str())));
}

inline std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, separator))
        out.push_back(piece);
    return out;
}

// Variants from their written form, appended to the Term.
inline void AddVariants(feframework::Term &term, const std::string &written) {
    if (written.empty())
        return;
    for (const std::string &variantText : Split(written, '|')) {
        auto variant = std::make_unique<feframework::TranslationVariant>();
        for (const std::string &partText : Split(variantText, ';')) {
            const std::size_t a = partText.find(':');
            const std::size_t b = partText.find(':', a + 1);
            ASSERT_NE(b, std::string::npos) << partText;
            variant->AppendPart(
                partText.substr(b + 1).c_str(), ParadigmOf(partText.substr(0, a)),
                static_cast<std::int16_t>(std::atoi(partText.substr(a + 1, b - a - 1).c_str())));
        }
        ASSERT_GE(term.Add(variant.get()), 0);
        variant.release();
    }
}

class ClauseTest : public LexicalTest {
protected:
    // Items 1..n; a fresh workspace for the chunk (every phrase its own item, one boundary
    // at item 1) and no groups.
    void Items(std::initializer_list<ItemLine> lines) { Items(std::vector<ItemLine>(lines)); }
    void Items(const std::vector<ItemLine> &lines) {
        Chunk("");
        for (const ItemLine &line : lines) {
            auto term = std::make_unique<feframework::Term>();
            std::memcpy(term->codes.data(), Code0(line.code).data(), 30);
            std::strncpy(term->text.data(), line.word.c_str(), feframework::kWordTextLength);
            term->tokenKind = 'W';
            AddVariants(*term, line.variants);
            ASSERT_GE(context->lexColl->Add(term.get()), 0);
            term.release();
        }
        context->groups = GroupTable{};
        context->clauses.groupCache.fill(0);
        context->clauses.clauseCache.fill(0);
        clauses::PrepareChunkWorkspace(*context);
        clauses::PrepareSegmentWorkspace(*context, 1);
    }
    // Groups as (start, end), numbered from 1.
    void Groups(std::initializer_list<std::pair<int, int>> spans) {
        context->groups = GroupTable{};
        for (const auto &[s, e] : spans)
            GroupAt(++context->groups.count, s, e);
    }
    // One-item groups for items 1..n.
    void OneItemGroups() {
        context->groups = GroupTable{};
        for (int i = 1; i <= Count(); ++i)
            GroupAt(++context->groups.count, i, i);
    }
    void GroupAt(int g, int s, int e) {
        context->groups.starts[static_cast<std::size_t>(g - 1)] = static_cast<std::int16_t>(s);
        context->groups.ends[static_cast<std::size_t>(g - 1)] = static_cast<std::int16_t>(e);
    }
    void Boundaries(std::initializer_list<int> items) {
        auto &w = context->clauses;
        w.boundaryCount = 0;
        for (int item : items)
            w.boundaries[static_cast<std::size_t>(w.boundaryCount++)] =
                static_cast<std::int16_t>(item);
    }
    void Phrase(int item, int start, int end) {
        context->clauses.phraseStart[static_cast<std::size_t>(item)] =
            static_cast<std::int16_t>(start);
        context->clauses.phraseEnd[static_cast<std::size_t>(item)] = static_cast<std::int16_t>(end);
    }
    static void Fill(clauses::PositionSet &set, std::initializer_list<int> items) {
        set = clauses::PositionSet{};
        for (int item : items)
            clauses::SetAdd(set, static_cast<std::int16_t>(item));
    }
    // Clause record c with its span and first roles.
    clauses::ClauseRecord &Record(int c, int start, int end, std::initializer_list<int> subjects,
                                  std::initializer_list<int> predicates, int kind = 0, int mode = 0,
                                  int level = 0) {
        clauses::ClauseRecord &r = context->clauses.clauses[static_cast<std::size_t>(c)];
        r.start = static_cast<std::int16_t>(start);
        r.end = static_cast<std::int16_t>(end);
        r.subjects.Clear();
        r.predicates.Clear();
        r.complements.Clear();
        for (int s : subjects)
            r.subjects.Append(static_cast<std::int16_t>(s));
        for (int p : predicates)
            r.predicates.Append(static_cast<std::int16_t>(p));
        r.kind = kind;
        r.mode = mode;
        r.level = level;
        return r;
    }

    feframework::Term &TermAt(int p) {
        return *context->lexColl->TermAt(static_cast<std::int16_t>(p));
    }
    char CodeAt(int p, int k) { return TermAt(p).codes[static_cast<std::size_t>(k)]; }
    void SetCodeOf(int p, int k, char c) { TermAt(p).codes[static_cast<std::size_t>(k)] = c; }
    // The words of items 1..n, blank-separated.
    std::string Words() {
        std::string out;
        for (int i = 1; i <= Count(); ++i)
            out += (i > 1 ? " " : "") + std::string(TermAt(i).text.data());
        return out;
    }
    // The variants of an item in the written form.
    std::string Variants(int p) {
        std::string out;
        const feframework::Term &term = TermAt(p);
        for (std::int16_t i = 0; i < term.GetCount(); ++i) {
            const feframework::TranslationVariant &v = *term.Variant(i);
            out += i > 0 ? "|" : "";
            for (std::int16_t j = 0; j < v.Count(); ++j)
                out += (j > 0 ? ";" : "") + std::to_string(v.Part(j)->paradigm) + ":" +
                       std::to_string(v.Part(j)->formCode) + ":" + v.Part(j)->text;
        }
        return out;
    }
    std::vector<int> SetItems(const clauses::PositionSet &set) {
        return std::vector<int>(set.elements.begin(), set.elements.begin() + set.count);
    }
    std::vector<int> BoundaryList() {
        const auto &w = context->clauses;
        return std::vector<int>(w.boundaries.begin(), w.boundaries.begin() + w.boundaryCount);
    }
    clauses::ClauseWorkspace &W() { return context->clauses; }
};

} // namespace fexlat::testing
