// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves made behind the player's back. A long history takes longer to write
// and flush than a game's end may wait: it goes to a thread of its own, and
// since only the latest bytes matter, a save still waiting is replaced by a
// newer one. Anything shorter is saved at once, so that a crash right after
// a game still finds it on disk; so is everything when no thread can start.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "system/fichier.hpp"

class enregistreur {
public:
    // About what a disk writes and flushes in 20 ms.
    static constexpr std::size_t seuil_arriere_plan = std::size_t{8} << 20;

    enregistreur() = default;
    enregistreur(const enregistreur&) = delete;
    enregistreur& operator=(const enregistreur&) = delete;
    // Finishes the save waiting, if any.
    ~enregistreur();

    void enregistrer(const std::string& chemin, std::shared_ptr<const std::string> octets);
    // Until every save asked for is on disk.
    void attendre();

private:
    struct travail {
        std::string chemin;
        std::shared_ptr<const std::string> octets;
    };
    void boucle();
    bool en_arriere_plan(const std::string& chemin, const std::shared_ptr<const std::string>& octets);
    bool demarrer();

    std::mutex verrou_;
    std::condition_variable signal_;
    std::unique_ptr<travail> en_attente_;
    bool occupe_ = false;
    bool fin_ = false;
    std::thread fil_;
};
