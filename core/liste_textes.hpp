#pragma once
// An ordered list of texts, loaded from and saved to whole files. The texts
// lie end to end in one buffer, with the offset where each one ends: a list
// of a million words is two allocations, not a million.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The end offsets, ascending. Most texts are short: within a block of
// entries, an offset is kept as 16 bits from the block's start, and a block
// that spans more than that keeps full offsets instead. Two bytes an entry
// for words and lines, where four would be most of the memory of a list of
// short lines.
class index_fins {
public:
    std::size_t size() const noexcept { return courts_.size(); }

    std::uint64_t operator[](std::size_t i) const {
        const bloc& b = blocs_[i / taille_bloc];
        return b.larges ? larges_[b.premier_large + i % taille_bloc] : b.debut + courts_[i];
    }

    void ajouter(std::uint64_t fin) {
        const std::size_t i = courts_.size();
        if (i % taille_bloc == 0) blocs_.push_back({i == 0 ? 0 : (*this)[i - 1], 0, false});
        bloc& b = blocs_.back();
        if (!b.larges && fin - b.debut > UINT16_MAX) elargir(b, i);
        if (b.larges) {
            larges_.push_back(fin);
            courts_.push_back(0);
        } else {
            courts_.push_back(static_cast<std::uint16_t>(fin - b.debut));
        }
    }

    void reserver(std::size_t n) {
        courts_.reserve(n);
        blocs_.reserve(n / taille_bloc + 1);
    }

    void vider() noexcept {
        courts_.clear();
        larges_.clear();
        blocs_.clear();
    }

private:
    static constexpr std::size_t taille_bloc = 256;

    struct bloc {
        std::uint64_t debut;  // where the block's first text begins
        std::uint64_t premier_large;
        bool larges;
    };

    // The block's offsets so far move to full width; their short slots stay,
    // unused, so that every entry keeps its place in courts_.
    void elargir(bloc& b, std::size_t i) {
        b.premier_large = larges_.size();
        for (std::size_t k = i - i % taille_bloc; k < i; ++k) larges_.push_back(b.debut + courts_[k]);
        b.larges = true;
    }

    std::vector<std::uint16_t> courts_;
    std::vector<std::uint64_t> larges_;
    std::vector<bloc> blocs_;
};

class liste_textes {
public:
    std::size_t count() const noexcept { return fins_.size(); }

    std::string_view operator[](std::size_t i) const {
        const std::size_t debut = i == 0 ? 0 : static_cast<std::size_t>(fins_[i - 1]);
        return std::string_view(octets_).substr(debut, static_cast<std::size_t>(fins_[i]) - debut);
    }

    void ajouter(std::string_view s) {
        octets_.append(s);
        fins_.ajouter(octets_.size());
    }
    // Several texts already end to end in s, ending at the offsets in s given.
    template <class Fins>
    void ajouter_suite(std::string_view s, const Fins& fins) {
        const std::size_t depart = octets_.size();
        octets_.append(s);
        for (std::size_t fin : fins) fins_.ajouter(depart + fin);
    }
    void vider() noexcept {
        octets_.clear();
        fins_.vider();
    }
    // Room for n texts of taille bytes in all.
    void reserver(std::size_t n, std::size_t taille) {
        fins_.reserver(n);
        octets_.reserve(taille);
    }

    // Replaces the content: one entry per line; CR LF, LF or CR end a line,
    // a NUL byte ends the text, a last line without a line end counts.
    void charger_texte(std::string_view octets);
    // The same, in the bytes given: the lines are moved together over their
    // line ends, and each is handed to chaque_ligne once in its place.
    // lignes_prevues, the count of LF, makes room in the index at once.
    void charger_texte(std::string&& octets);
    template <class Fonction>
    void charger_texte(std::string&& octets, std::size_t lignes_prevues, Fonction&& chaque_ligne);
    // CR LF after every entry.
    std::string texte() const;

    bool operator==(const liste_textes& autre) const;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        iterator() = default;
        iterator(const liste_textes* l, std::size_t i) : liste_(l), i_(i) {}
        std::string_view operator*() const { return (*liste_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        iterator operator++(int) {
            iterator avant = *this;
            ++i_;
            return avant;
        }
        bool operator==(const iterator& autre) const { return i_ == autre.i_; }

    private:
        const liste_textes* liste_ = nullptr;
        std::size_t i_ = 0;
    };
    using const_iterator = iterator;
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, count()}; }

private:
    std::string octets_;
    index_fins fins_;
};

// One entry per LF, give or take one.
inline std::size_t lignes_prevues(std::string_view octets) {
    return static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n')) + 1;
}

template <class Fonction>
void liste_textes::charger_texte(std::string&& octets, std::size_t lignes_prevues, Fonction&& chaque_ligne) {
    octets_ = std::move(octets);
    fins_.vider();
    if (const auto nul = octets_.find('\0'); nul != std::string::npos) octets_.resize(nul);
    fins_.reserver(lignes_prevues);

    char* const d = octets_.data();
    const std::size_t n = octets_.size();
    std::size_t lu = 0, ecrit = 0;
    while (lu < n) {
        std::size_t fin = lu;
        while (fin < n && d[fin] != '\n' && d[fin] != '\r') ++fin;
        const std::size_t longueur = fin - lu;
        if (ecrit != lu) std::memmove(d + ecrit, d + lu, longueur);
        chaque_ligne(std::string_view(d + ecrit, longueur));
        ecrit += longueur;
        fins_.ajouter(ecrit);
        if (fin + 1 < n && d[fin] == '\r' && d[fin + 1] == '\n') ++fin;
        lu = fin + 1;
    }
    octets_.resize(ecrit);
}
