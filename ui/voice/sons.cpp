// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voice/sons.hpp"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <utility>

#include "ui/qt/texte_qt.hpp"
#include "ui/voice/voix.hpp"

sons_du_jeu::sons_du_jeu(const voix_de_synthese& voix, QObject* parent) : QObject(parent), voix_(voix)
{
    connect(&voix_, &voix_de_synthese::etat_change, this, [this](QTextToSpeech::State etat) {
        if (etat == QTextToSpeech::Speaking || !en_attente_) return;
        const signal_sonore s = *en_attente_;
        en_attente_.reset();
        effet(s)->play();
    });
}

// A new effect for each play: Qt 6.4's effects on PulseAudio now and then
// stay silent when played again, or when played while another one drains.
// The decoded file is Qt's to keep, in its sample cache, so a new one costs
// no reading.
QSoundEffect* sons_du_jeu::effet(signal_sonore s)
{
    auto* e = new QSoundEffect(this);
    e->setSource(QUrl::fromLocalFile(QDir(dossier_).filePath(nom_qt(fichier_du_signal(s)))));
    connect(e, &QSoundEffect::playingChanged, this, [this, e] {
        if (e->isPlaying()) return;
        effets_.erase(std::remove(effets_.begin(), effets_.end(), e), effets_.end());
        e->deleteLater();
        fin_possible();
    });
    effets_.push_back(e);
    return e;
}

void sons_du_jeu::jouer(signal_sonore s)
{
    // A new play's sound cuts the one before: it tells the newer news.
    for (QSoundEffect* e : effets_) e->stop();
    if (voix_.etat() == QTextToSpeech::Speaking) {
        en_attente_ = s;
        return;
    }
    effet(s)->play();
}

bool sons_du_jeu::en_cours() const { return en_attente_ || !effets_.empty(); }

void sons_du_jeu::fin_possible()
{
    if (!en_cours()) emit finis();
}

voix_apres_les_sons::voix_apres_les_sons(parleur& voix, sons_du_jeu& sons, QObject* parent)
    : QObject(parent), voix_(voix), sons_(sons)
{
    connect(&sons_, &sons_du_jeu::finis, this, [this] {
        if (!en_attente_) return;
        const std::string texte = std::move(*en_attente_);
        en_attente_.reset();
        voix_.dire(texte);
    });
}

void voix_apres_les_sons::dire(const std::string& texte)
{
    if (sons_.en_cours()) {
        en_attente_ = texte;
        return;
    }
    voix_.dire(texte);
}
