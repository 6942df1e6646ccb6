// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's short sounds through Qt Multimedia, each file loaded the first
// time it is played. A sound and the voice never talk over each other: a
// sound asked while the voice speaks waits for it to end, and what the voice
// is given while a sound plays waits for the sound (voix_apres_les_sons).

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "core/parleur.hpp"
#include "core/signaux_sonores.hpp"

class QSoundEffect;
class voix_de_synthese;

class sons_du_jeu : public QObject, public joueur_de_signaux {
    Q_OBJECT
public:
    explicit sons_du_jeu(const voix_de_synthese& voix, QObject* parent = nullptr);
    // The folder of the sound files, before the first sound.
    void prendre_dossier(const QString& dossier) { dossier_ = dossier; }

    void jouer(signal_sonore s) override;
    // Whether a sound plays, or waits for the voice to play.
    bool en_cours() const;

signals:
    // The last sound ended: the voice may speak.
    void finis();

private:
    QSoundEffect* effet(signal_sonore s);
    void fin_possible();

    QString dossier_;
    const voix_de_synthese& voix_;
    // Those playing, or loading to play.
    std::vector<QSoundEffect*> effets_;
    // The one that waits for the voice: a newer play replaces it.
    std::optional<signal_sonore> en_attente_;
};

// The voice the dictation speaks through once sounds are on: each text
// waits for the sound that plays, and only the last one waiting is said.
class voix_apres_les_sons : public QObject, public parleur {
    Q_OBJECT
public:
    voix_apres_les_sons(parleur& voix, sons_du_jeu& sons, QObject* parent = nullptr);

    void dire(const std::string& texte) override;
    bool disponible() override { return voix_.disponible(); }
    std::string raison() override { return voix_.raison(); }

private:
    parleur& voix_;
    sons_du_jeu& sons_;
    std::optional<std::string> en_attente_;
};
