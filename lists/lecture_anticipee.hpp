// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list that the start-up will likely read, read on a thread of its own
// while Qt and the window get ready: the start-up's load takes that reading
// when it is the one it would make, and reads the file itself otherwise.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "core/lecteur_de_listes.hpp"
#include "core/listes.hpp"

class lecture_anticipee {
public:
    // None: nothing is read. d_abord runs first on the same thread (or here,
    // when no thread can be had): what the start-up needs sooner than the list.
    explicit lecture_anticipee(std::optional<liste_a_lire> liste, std::function<void()> d_abord = {});
    // Waits for the thread.
    ~lecture_anticipee();
    lecture_anticipee(const lecture_anticipee&) = delete;
    lecture_anticipee& operator=(const lecture_anticipee&) = delete;

    // Until the reading has ended (or was not made).
    void attendre() const;
    // Once: the lists that lire_liste (chemin, longueur_min) gives, when the
    // reading was of that file with that minimum, succeeded, and the file has
    // not changed since.
    std::optional<listes_de_mots> prendre(const std::string& chemin, std::size_t longueur_min);

private:
    struct empreinte {
        std::filesystem::file_time_type date{};
        std::uintmax_t taille = 0;
        bool operator==(const empreinte&) const = default;
    };
    struct lecture {
        std::string chemin;
        std::size_t longueur_min = 0;
        empreinte avant;
        listes_de_mots listes;
    };
    static std::optional<empreinte> empreinte_de(const std::string& chemin);
    static std::optional<lecture> lire(const std::optional<liste_a_lire>& liste);
    static std::optional<lecture> en_arriere_plan(const std::optional<liste_a_lire>& liste,
                                                  const std::function<void()>& d_abord);

    std::future<std::optional<lecture>> resultat_;
};
