#pragma once
// An ordered list of texts, loaded from and saved to whole files.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct liste_textes {
    std::vector<std::string> entrees;

    std::size_t count() const noexcept { return entrees.size(); }
    const std::string& operator[](std::size_t i) const { return entrees[i]; }
    void ajouter(std::string s) { entrees.push_back(std::move(s)); }
    void vider() noexcept { entrees.clear(); }

    // Replaces the content: one entry per line; CR LF, LF or CR end a line,
    // a NUL byte ends the text, a last line without a line end counts.
    void charger_texte(std::string_view octets);
    // CR LF after every entry.
    std::string texte() const;
};
