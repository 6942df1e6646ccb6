// SPDX-License-Identifier: GPL-3.0-or-later
#include "enregistreur.hpp"

#include <system_error>

enregistreur::~enregistreur() {
    {
        const std::lock_guard<std::mutex> l(verrou_);
        fin_ = true;
    }
    signal_.notify_all();
    if (fil_.joinable()) fil_.join();
}

bool enregistreur::demarrer() {
    if (fil_.joinable()) return true;
    try {
        fil_ = std::thread([this] { boucle(); });
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void enregistreur::enregistrer(const std::string& chemin, std::shared_ptr<const std::string> octets) {
    if (octets->size() >= seuil_arriere_plan && en_arriere_plan(chemin, octets)) return;
    attendre();
    ecrire_fichier_atomique(chemin, *octets);  // silent, as every save behind the player's back
}

bool enregistreur::en_arriere_plan(const std::string& chemin, const std::shared_ptr<const std::string>& octets) {
    std::unique_ptr<travail> t;
    try {
        t = std::make_unique<travail>(travail{chemin, octets});
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!demarrer()) return false;
    {
        const std::lock_guard<std::mutex> l(verrou_);
        en_attente_ = std::move(t);
    }
    signal_.notify_all();
    return true;
}

void enregistreur::attendre() {
    std::unique_lock<std::mutex> l(verrou_);
    signal_.wait(l, [this] { return !en_attente_ && !occupe_; });
}

void enregistreur::boucle() {
    std::unique_lock<std::mutex> l(verrou_);
    for (;;) {
        signal_.wait(l, [this] { return en_attente_ || fin_; });
        if (!en_attente_) return;
        const std::unique_ptr<travail> t = std::move(en_attente_);
        occupe_ = true;
        l.unlock();
        ecrire_fichier_atomique(t->chemin, *t->octets);
        l.lock();
        occupe_ = false;
        signal_.notify_all();
    }
}
