// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An ordered list of texts, loaded from and saved to whole files. The texts
// lie end to end in one buffer, with the offset where each one ends: a list
// of a million words is two allocations, not a million.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "system/memoire.hpp"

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

    // Inlined: it runs for every line of every list read.
    [[gnu::always_inline]] void ajouter(std::uint64_t fin) {
        // Most entries: within a block of short offsets, room already made.
        // An empty index (also one moved from) always takes the long way.
        const std::size_t n = courts_.size();
        if (n % taille_bloc != 0 && n < limite_courte_ && fin - debut_bloc_ <= UINT16_MAX) [[likely]] {
            courts_.push_back(static_cast<std::uint16_t>(fin - debut_bloc_));
            return;
        }
        ajouter_hors_du_bloc_court(fin);
    }

    // n entries at once, the k-th ending at fin_de(k), ascending: within a
    // block of short offsets, all that fit are written in one go.
    template <class Fins>
    void ajouter_plusieurs(std::size_t n, Fins fin_de) {
        for (std::size_t k = 0; k < n;) {
            const std::size_t taille = courts_.size();
            const std::size_t place = taille % taille_bloc != 0 && taille < limite_courte_ ? limite_courte_ - taille : 0;
            std::size_t m = std::min(place, n - k);
            // Ascending: if the last fits in 16 bits, all do.
            while (m > 0 && fin_de(k + m - 1) - debut_bloc_ > UINT16_MAX) m /= 2;
            if (m == 0) {
                ajouter_hors_du_bloc_court(fin_de(k++));
                continue;
            }
            courts_.resize(taille + m);
            std::uint16_t* ecrit = courts_.data() + taille;
            for (std::size_t j = 0; j < m; ++j) ecrit[j] = static_cast<std::uint16_t>(fin_de(k + j) - debut_bloc_);
            k += m;
        }
    }

    void reserver(std::size_t n) {
        courts_.reserve(n);
        demander_grandes_pages(courts_.data(), courts_.capacity() * sizeof(std::uint16_t));
        blocs_.reserve(n / taille_bloc + 1);
    }

    void vider() noexcept {
        courts_.clear();
        larges_.clear();
        blocs_.clear();
        limite_courte_ = 0;
    }
    std::size_t capacite_octets() const noexcept {
        return courts_.capacity() * sizeof(std::uint16_t) + larges_.capacity() * sizeof(std::uint64_t) +
               blocs_.capacity() * sizeof(bloc);
    }

private:
    static constexpr std::size_t taille_bloc = 256;

    struct bloc {
        std::uint64_t debut;  // where the block's first text begins
        std::uint64_t premier_large;
        bool larges;
    };

    // A new block, or a block of full offsets. When a block outgrows 16 bits,
    // its offsets so far move to full width; their short slots stay, unused,
    // so that every entry keeps its place in courts_.
    [[gnu::noinline]] void ajouter_hors_du_bloc_court(std::uint64_t fin);

    std::vector<std::uint16_t> courts_;
    std::vector<std::uint64_t> larges_;
    std::vector<bloc> blocs_;
    // Of the last block, when its offsets are short: where it starts, and
    // the entry count up to which it has room already made; 0 otherwise.
    std::uint64_t debut_bloc_ = 0;
    std::size_t limite_courte_ = 0;
    amorce amorce_;
};

class liste_textes {
public:
    std::size_t count() const noexcept { return fins_.size(); }

    std::string_view operator[](std::size_t i) const {
        const std::size_t debut = i == 0 ? 0 : apres_fin_de_ligne(static_cast<std::size_t>(fins_[i - 1]));
        return std::string_view(octets()).substr(debut, static_cast<std::size_t>(fins_[i]) - debut);
    }

    void ajouter(std::string_view s) {
        avant_d_ajouter(s.size() + 1);
        octets_.append(s);
        fins_.ajouter(octets_.size());
        octets_ += '\n';
    }
    void vider() noexcept {
        reprendre_commun();
        octets_.clear();
        fins_.vider();
    }
    // The bytes' buffer, for another use; the list is left empty.
    std::string ceder_octets() noexcept {
        reprendre_commun();
        std::string octets = std::move(octets_);
        octets_ = std::string();
        fins_.vider();
        return octets;
    }
    // The memory the list holds, used or not.
    std::size_t capacite_octets() const noexcept {
        return octets_.capacity() + (commun_ ? commun_->capacity() : 0) + fins_.capacite_octets();
    }
    // Room for n texts of taille bytes in all.
    void reserver(std::size_t n, std::size_t taille) {
        propres();
        fins_.reserver(n);
        octets_.reserve(taille + n);
        demander_grandes_pages(octets_.data(), octets_.capacity());
    }

    // Replaces the content: one entry per line; CR LF, LF or CR end a line,
    // a NUL byte ends the text, a last line without a line end counts.
    void charger_texte(std::string_view octets);
    // The same, in the bytes given, which the list keeps as they are.
    void charger_texte(std::string&& octets);

    // For a walk that finds the lines itself: the bytes become the content
    // (cut at a NUL, a line end put after a last line without one) and are
    // given back to walk; each line found is then recorded by where it ends.
    // lignes_prevues, as many as LF, makes room in the index at once;
    // sans_nul when the bytes are known to hold none; coupe, when given,
    // tells whether a NUL cut them.
    std::string_view adopter(std::string&& octets, std::size_t lignes_prevues, bool sans_nul = false,
                             bool* coupe = nullptr);
    [[gnu::always_inline]] void ajouter_ligne(std::size_t fin) { fins_.ajouter(fin); }

    // For a walk that copies texts in whole runs: the bytes of a run, each
    // text followed by its own line end, are appended by prolonger, and its
    // texts recorded by ajouter_ligne at the offsets where they will end.
    std::size_t taille() const noexcept { return octets().size(); }
    void prolonger(std::string_view octets) {
        avant_d_ajouter(octets.size());
        octets_.append(octets);
    }
    void prolonger(std::size_t n, char octet) {
        avant_d_ajouter(n);
        octets_.append(n, octet);
    }
    void ajouter_vide() {
        avant_d_ajouter(1);
        fins_.ajouter(octets_.size());
        octets_ += '\n';
    }
    // n empty texts.
    void ajouter_vides(std::size_t n) {
        avant_d_ajouter(n);
        const std::uint64_t debut = octets_.size();
        fins_.ajouter_plusieurs(n, [debut](std::size_t k) { return debut + k; });
        octets_.append(n, '\n');
    }
    // n texts ending at fins[k] - retrait, whose bytes the caller appends
    // (adopted or prolonged).
    void ajouter_lignes(const std::uint64_t* fins, std::size_t n, std::uint64_t retrait) {
        fins_.ajouter_plusieurs(n, [fins, retrait](std::size_t k) { return fins[k] - retrait; });
    }

    // Every byte ancien in every text becomes nouveau.
    void remplacer_octet(char ancien, char nouveau) {
        if (octets().find(ancien) == std::string::npos) return;  // a shared buffer stays shared
        propres();
        std::replace(octets_.begin(), octets_.end(), ancien, nouveau);
    }

    // Texts the same, byte for byte, as those of source: the two lists
    // share source's buffer instead of holding it twice, until either
    // changes. The index stays this list's own.
    void partager_octets_de(liste_textes& source);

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
    // Every text is followed by a line end: LF for those added, the file's
    // own for those loaded. Only its length is needed to find the next text.
    std::size_t apres_fin_de_ligne(std::size_t fin) const {
        const std::string& o = octets();
        return fin + (o[fin] == '\r' && fin + 1 < o.size() && o[fin + 1] == '\n' ? 2 : 1);
    }

    // Before ajout bytes are appended: the buffer is this list's own, and
    // its pages are mapped ahead.
    [[gnu::always_inline]] void avant_d_ajouter(std::size_t ajout) {
        propres();
        amorce_.avant_d_ecrire(octets_.data(), octets_.capacity(), octets_.size() + ajout);
    }

    const std::string& octets() const noexcept { return commun_ ? *commun_ : octets_; }
    // Before a change: a shared buffer becomes this list's own copy.
    [[gnu::always_inline]] void propres() {
        if (commun_) [[unlikely]]
            copier_commun();
    }
    [[gnu::noinline]] void copier_commun();
    // The shared buffer back as this list's own when no other list reads it
    // (its room then serves again); otherwise left to the others.
    void reprendre_commun() noexcept;

    // The bytes: the list's own, or, while commun_ is set, the buffer it
    // shares with other lists; octets_ is then empty, its room kept.
    std::string octets_;
    std::shared_ptr<std::string> commun_;
    index_fins fins_;
    amorce amorce_;
};

// One entry per LF, give or take one.
std::size_t lignes_prevues(std::string_view octets);
