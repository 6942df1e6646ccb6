// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voice/voix.hpp"

#include <QDeadlineTimer>
#include <QPointer>

#include <cstdlib>
#include <vector>

#include "ui/qt/texte_qt.hpp"

namespace {

const QString moteur_voulu = QStringLiteral("speechd");

// How long a quit waits for the engine to stop: a server that answers
// stops it in a few milliseconds.
constexpr int attente_a_la_fin = 300;
// How long the process's exit waits for an engine left at a quit.
constexpr int attente_a_la_sortie = 30000;

// Engines left at a quit, still running, perhaps only slow to open.
struct fil_laisse {
    QThread* fil;
    QPointer<QObject> moteur;  // gone once its thread's last events ran
};
std::vector<fil_laisse>& fils_laisses()
{
    static std::vector<fil_laisse> fils;
    return fils;
}

// One that still works would meet the speech plugin's statics destroyed
// under it; one stuck in a call to a server that never answers stays stuck
// and goes down with the process. Once no event loop is left, the engine's
// deleteLater may never run: the engine goes with its thread.
void attendre_les_fils_laisses()
{
    for (fil_laisse& f : fils_laisses()) {
        if (!f.fil->wait(QDeadlineTimer(attente_a_la_sortie))) continue;
        delete f.moteur.data();
        delete f.fil;
    }
}

bool francaise(const QLocale& l) { return l.language() == QLocale::French; }

}  // namespace

// Lives on the voice's thread, with the engine it opens there.
class moteur_de_fond : public QObject {
    Q_OBJECT
public:
    void ouvrir(const QLocale& systeme)
    {
        moteur_ = creer(systeme);
        if (moteur_) connect(moteur_, &QTextToSpeech::stateChanged, this, &moteur_de_fond::etat_change);
        emit ouvert(moteur_ != nullptr, moteur_ ? moteur_->voice().locale() : QLocale::c());
    }

    // The player hears what his last action brought, not the end of the one before.
    void dire(const QString& texte)
    {
        if (!moteur_) return;
        if (moteur_->state() == QTextToSpeech::Speaking || moteur_->state() == QTextToSpeech::Paused) moteur_->stop();
        moteur_->say(texte);
    }

signals:
    void ouvert(bool disponible, const QLocale& langue);
    void etat_change(QTextToSpeech::State etat);

private:
    QTextToSpeech* creer(const QLocale& systeme)
    {
        if (!QTextToSpeech::availableEngines().contains(moteur_voulu)) return nullptr;
        auto* m = new QTextToSpeech(moteur_voulu, this);
        const auto langue =
            m->state() == QTextToSpeech::Error ? std::nullopt : langue_francaise(m->availableLocales(), systeme);
        if (!langue) {
            delete m;
            return nullptr;
        }
        m->setLocale(*langue);
        if (!francaise(m->voice().locale())) {
            for (const QVoice& v : m->availableVoices())
                if (francaise(v.locale())) {
                    m->setVoice(v);
                    break;
                }
        }
        return m;
    }

    QTextToSpeech* moteur_ = nullptr;
};

std::optional<QLocale> langue_francaise(const QList<QLocale>& offertes, const QLocale& systeme)
{
    const auto trouver = [&](auto&& accepte) -> std::optional<QLocale> {
        for (const QLocale& l : offertes)
            if (accepte(l)) return l;
        return std::nullopt;
    };
    if (francaise(systeme)) {
        if (auto l = trouver([&](const QLocale& l) { return l.name() == systeme.name(); })) return l;
    }
    if (auto l = trouver([](const QLocale& l) { return l.name() == QLatin1String("fr_FR"); })) return l;
    return trouver(francaise);
}

voix_de_synthese::~voix_de_synthese()
{
    if (!fil_) return;
    fil_->quit();
    if (fil_->wait(QDeadlineTimer(attente_a_la_fin))) {
        delete fil_;
        return;
    }
    // The engine is stuck in a call to a server that does not answer (one
    // stopped, or hung), and nothing can cut that call short. The thread and
    // its engine are left running: a QThread destroyed while it runs aborts
    // the program. The program ends without running its exit handlers
    // (voix_laissee); any other process waits for them at its exit.
    if (fils_laisses().empty()) std::atexit(attendre_les_fils_laisses);
    fils_laisses().push_back({fil_, moteur_});
}

bool voix_de_synthese::voix_laissee() { return !fils_laisses().empty(); }

void voix_de_synthese::ouvrir()
{
    if (ouverture_ != ouverture::pas_commencee) return;
    ouverture_ = ouverture::en_cours;
    fil_ = new QThread;
    moteur_ = new moteur_de_fond;
    moteur_->moveToThread(fil_);
    connect(fil_, &QThread::finished, moteur_, &QObject::deleteLater);
    connect(moteur_, &moteur_de_fond::ouvert, this, &voix_de_synthese::moteur_ouvert);
    connect(moteur_, &moteur_de_fond::etat_change, this, [this](QTextToSpeech::State e) {
        etat_ = e;
        emit etat_change(e);
    });
    fil_->start();
    QMetaObject::invokeMethod(moteur_, [m = moteur_, systeme = QLocale()] { m->ouvrir(systeme); });
}

void voix_de_synthese::moteur_ouvert(bool disponible, const QLocale& langue)
{
    ouverture_ = disponible ? ouverture::disponible : ouverture::indisponible;
    langue_ = langue;
    if (disponible && en_attente_) envoyer(*en_attente_);
    en_attente_.reset();
    emit disponibilite_connue(disponible);
}

void voix_de_synthese::dire(const std::string& texte)
{
    ouvrir();
    if (ouverture_ == ouverture::en_cours) en_attente_ = en_qt(texte);
    if (ouverture_ == ouverture::disponible) envoyer(en_qt(texte));
}

void voix_de_synthese::envoyer(const QString& texte)
{
    QMetaObject::invokeMethod(moteur_, [m = moteur_, texte] { m->dire(texte); });
}

bool voix_de_synthese::disponible()
{
    ouvrir();
    return ouverture_ == ouverture::disponible;
}

std::string voix_de_synthese::raison()
{
    ouvrir();
    switch (ouverture_) {
        case ouverture::disponible: return {};
        case ouverture::indisponible: return "aucune voix fran\xE7" "aise\xA0: installez speech-dispatcher-espeak-ng";
        default: return "voix en cours de d\xE9marrage\x85";
    }
}

#include "voix.moc"
