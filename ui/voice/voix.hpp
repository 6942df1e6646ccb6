// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's voice: Speech Dispatcher through Qt, in French. Opening the
// engine takes seconds (it lists every voice it has), so it happens on a
// thread of its own, and only at the first use: start-up never waits on
// it, and neither does the player.

#include <QList>
#include <QLocale>
#include <QObject>
#include <QTextToSpeech>
#include <QThread>

#include <optional>
#include <string>

#include "core/parleur.hpp"

// The French to speak among the languages the engine offers: the system's
// own when it is French, then France's, then any other; none without French.
std::optional<QLocale> langue_francaise(const QList<QLocale>& offertes, const QLocale& systeme);

class moteur_de_fond;

class voix_de_synthese : public QObject, public parleur {
    Q_OBJECT
public:
    explicit voix_de_synthese(QObject* parent = nullptr) : QObject(parent) {}
    // Waits a few hundred milliseconds at most for the engine to stop.
    ~voix_de_synthese() override;
    // Whether an engine was left running at a quit: the program must then
    // end at once, without the exit handlers that wait for it.
    static bool voix_laissee();

    // Of the texts given while the engine opens, the last is said once it
    // is open.
    void dire(const std::string& texte) override;
    // False until the engine is open with a French voice (see
    // disponibilite_connue); asking opens it.
    bool disponible() override;
    std::string raison() override;
    // Opens the engine, if not yet, without waiting.
    void ouvrir();
    // Whether anything asked for the engine yet: start-up must not.
    bool ouverte() const { return ouverture_ != ouverture::pas_commencee; }
    // Until the engine has answered, availability means nothing.
    bool disponibilite_attendue() const { return ouverture_ == ouverture::en_cours; }

    // Ready while no engine is open.
    QTextToSpeech::State etat() const { return etat_; }
    // The language of the voice chosen, once there is one.
    QLocale langue() const { return langue_; }

signals:
    void disponibilite_connue(bool disponible);
    void etat_change(QTextToSpeech::State etat);

private:
    enum class ouverture { pas_commencee, en_cours, disponible, indisponible };
    void moteur_ouvert(bool disponible, const QLocale& langue);
    void envoyer(const QString& texte);

    // Not owned once it failed to stop at the end (see the destructor).
    QThread* fil_ = nullptr;
    moteur_de_fond* moteur_ = nullptr;
    ouverture ouverture_ = ouverture::pas_commencee;
    QTextToSpeech::State etat_ = QTextToSpeech::Ready;
    QLocale langue_ = QLocale::c();
    std::optional<QString> en_attente_;
};
