// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_unique.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cerrno>

#include "ui/dialogs/dialogues.hpp"
#include "system/fichier.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// The whole exchange is one line each way, compared byte for byte with these, newline included;
// the terminating NUL is never sent.
constexpr char demande[] = "montrer\n";
constexpr char reponse_faite[] = "fait\n";
// Cap on one line read, on either side; repondre also drops a client that buffers more than this
// without a newline.
constexpr qint64 ligne_max = 64;
// Hex digits kept of the SHA-256 digest: 80 bits name the lock and the socket.
constexpr int longueur_cle = 20;
// "trilvane-" + key + ".socket", after the folder and its separator.
constexpr qsizetype longueur_nom_socket = 9 + longueur_cle + 7 + 1;
// Room for a path in a Unix socket address, less its terminating NUL: on Linux, 108 - 1 = 107
// bytes.
constexpr qsizetype place_socket = sizeof(sockaddr_un::sun_path) - 1;

QString nom_utilisateur() { return QString::number(::geteuid()); }

// lstat, not stat: a link to a directory fails the S_ISDIR test instead of being followed.
bool dossier_prive(const QByteArray& chemin)
{
    struct stat s {};
    return ::lstat(chemin.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() &&
           (s.st_mode & 077) == 0;
}

// Counted in encoded bytes, not QChars: "/run/user/1000" is 14 bytes, and 14 + 37 = 51 fits in
// 107.
bool socket_y_tient(const QString& dossier)
{
    return QFile::encodeName(dossier).size() + longueur_nom_socket <= place_socket;
}

// Ours already but opened to others by hand: closed again. A link, or a
// folder of someone else's, is left alone.
std::optional<QString> dossier_prive_sous(const QString& base)
{
    const QString dossier = base + QStringLiteral("/trilvane-") + nom_utilisateur();
    const QByteArray octets = QFile::encodeName(dossier);
    // EEXIST is accepted, so a folder left by an earlier run is reused, then checked like a new
    // one.
    if (::mkdir(octets.constData(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat s {};
    // Checked before the chmod, so the chmod only ever runs on a real directory of this user's,
    // never through a link.
    if (::lstat(octets.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::geteuid()) return std::nullopt;
    if ((s.st_mode & 077) != 0 && ::chmod(octets.constData(), 0700) != 0) return std::nullopt;
    return dossier_prive(octets) ? std::optional<QString>(dossier) : std::nullopt;
}

// A history written through a link is the link's target, even one that
// does not exist yet.
QString chemin_canonique(const QString& fichier, int liens_restants = 16)
{
    const QFileInfo info(fichier);
    const QString complet = info.canonicalFilePath();
    // Empty when the file does not exist, which covers a history not saved yet and a dangling
    // link.
    if (!complet.isEmpty()) return complet;
    // A dangling link is followed to its target, at most 16 levels; a loop of links then falls
    // through to the folder-plus-name case below.
    if (info.isSymLink() && liens_restants > 0) return chemin_canonique(info.symLinkTarget(), liens_restants - 1);
    // Only the folder is resolved and the name appended; a folder that does not exist either is
    // just cleaned of "." and "..".
    const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dossier.isEmpty() ? QDir::cleanPath(info.absolutePath()) : dossier) + QLatin1Char('/') + info.fileName();
}

QString dossier_de(const QString& fichier) { return QFileInfo(fichier).absolutePath(); }

int millisecondes(const QDeadlineTimer& fin)
{
    // An expired deadline (0) and an unlimited one (-1) both give 1 ms, so no wait is ever the -1
    // that Qt's waitFor calls take as no time limit.
    return static_cast<int>(std::clamp<qint64>(fin.remainingTime(), 1, 3600 * 1000));
}

}  // namespace

std::optional<QString> dossier_d_execution()
{
    // Used only when absolute, private to this user and short enough for the socket's path;
    // otherwise a folder of this program's own.
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && dossier_prive(xdg) && socket_y_tient(QFile::decodeName(xdg))) {
        return QFile::decodeName(xdg);
    }
    // A long $TMPDIR leaves no room for the socket's name.
    const QString suffixe = QStringLiteral("/trilvane-") + nom_utilisateur();
    const QString temporaire = QDir::tempPath();
    // The temporary folder is used only if its "trilvane-<uid>" subfolder leaves room for the
    // socket's name; otherwise /tmp.
    if (socket_y_tient(temporaire + suffixe)) return dossier_prive_sous(temporaire);
    return dossier_prive_sous(QStringLiteral("/tmp"));
}

QString cle_historique(const QString& fichier_historique)
{
    // Resolved first, so every path that reaches the same file gives the same key.
    const QString reel = chemin_canonique(fichier_historique);
    QCryptographicHash h(QCryptographicHash::Sha256);
    struct stat s {};
    // stat follows links, so the folder's own device and inode are hashed: device 2049 and inode
    // 131 give "2049:131/" followed by the file's name.
    if (::stat(QFile::encodeName(dossier_de(reel)).constData(), &s) == 0) {
        h.addData(QByteArray::number(static_cast<qulonglong>(s.st_dev)) + ':' +
                  QByteArray::number(static_cast<qulonglong>(s.st_ino)) + '/');
        h.addData(QFile::encodeName(QFileInfo(reel).fileName()));
    } else {
        // A folder that cannot be stat'ed is named by its resolved path instead.
        h.addData(QFile::encodeName(reel));
    }
    return QString::fromLatin1(h.result().toHex().left(longueur_cle));
}

instance_unique::instance_unique(const QString& fichier_historique, std::optional<QString> dossier)
{
    // Opened read-only, as flock needs no write access: a read-only folder or another user's still
    // gives the history lock.
    dossier_historique_ = ::open(QFile::encodeName(dossier_de(chemin_canonique(fichier_historique))).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier_historique_ < 0) erreur_dossier_ = errno;
    // Without a runtime folder both paths stay empty and verrou_ stays -1, so prendre reports the
    // runtime lock impossible.
    if (!dossier) return;
    const QString base = *dossier + QStringLiteral("/trilvane-") + cle_historique(fichier_historique);
    chemin_socket_ = base + QStringLiteral(".socket");
    chemin_verrou_ = base + QStringLiteral(".verrou");
    // O_NOFOLLOW fails the open if a link stands in the lock file's place; created 0600 on first
    // use.
    verrou_ = ::open(QFile::encodeName(chemin_verrou_).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    serveur_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&serveur_, &QLocalServer::newConnection, this, &instance_unique::accueillir);
}

instance_unique::~instance_unique()
{
    // Closed before the locks go, so no later start reaches a copy that no longer holds them.
    serveur_.close();
    if (verrou_ >= 0) ::close(verrou_);
    if (dossier_historique_ >= 0) ::close(dossier_historique_);
}

// The runtime folder's lock first: a copy of this user's that holds it is
// asked over the socket. The history's folder then: held by a copy that
// does not share this one's runtime lock, it is someone else's, or one that
// could not lock its runtime folder and may still listen.
instance_unique::depart instance_unique::demarrer(std::chrono::milliseconds patience)
{
    const QDeadlineTimer fin(patience.count());
    // Such a copy listens as soon as it holds the history; past this, it never will.
    const QDeadlineTimer delai_d_ecoute(std::min<std::chrono::milliseconds>(patience, std::chrono::seconds(1)).count());
    for (;;) {
        prise ici = prendre(verrou_);
        // What an earlier holder said of its socket is no longer true.
        if (ici == prise::tenu && ::ftruncate(verrou_, 0) != 0) ici = prise::impossible;
        if (ici == prise::occupe) {
            // The runtime lock held elsewhere means a copy of this user's: it is asked first.
            if (demander_a_la_premiere(fin) == echange::montree) return depart::relayee;
            // '0' means that copy failed to listen, so waiting is pointless; an empty file means
            // it has not tried yet.
            if (premiere_sans_socket()) {
                obstacle_ = obstacle::sans_socket;
                return depart::injoignable;
            }
            // Otherwise the holder may still be starting or ending: retry every 10 ms until the
            // deadline.
            if (fin.hasExpired()) return depart::sans_reponse;
            QThread::msleep(10);
            continue;
        }
        // Taken even when the runtime lock is held, since copies of different users meet only on
        // this lock.
        const prise historique = prendre(dossier_historique_);
        if (historique == prise::occupe) {
            // This copy will not play, so both locks go before asking; the next pass takes them
            // again.
            relacher();
            if (demander_a_la_premiere(fin) == echange::montree) return depart::relayee;
            // With the runtime lock held here, the holder shares no runtime folder with this copy
            // and waiting cannot help; without it, the holder gets until delai_d_ecoute to listen.
            if (ici == prise::tenu || delai_d_ecoute.hasExpired()) {
                obstacle_ = ici == prise::tenu ? obstacle::ailleurs : obstacle::sans_dossier;
                return depart::injoignable;
            }
            QThread::msleep(10);
            continue;
        }
        // One lock is enough to play: the runtime one when the history's folder cannot be opened,
        // or the history's when the runtime folder is missing.
        if (ici == prise::tenu || historique == prise::tenu) {
            ecouter();
            return depart::premiere;
        }
        // Both impossible: only the history folder's error is reported, recorded by the
        // constructor's open or by prendre.
        raison_ = raison_erreur(erreur_dossier_);
        return depart::sans_verrou;
    }
}

instance_unique::prise instance_unique::prendre(int fd)
{
    if (fd < 0) return prise::impossible;
    for (;;) {
        // Non-blocking, so demarrer decides itself when to retry; an interrupted call is simply
        // tried again.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return prise::tenu;
        if (errno == EWOULDBLOCK) return prise::occupe;
        if (errno != EINTR) break;
    }
    // Only the history folder's error is kept, for the sans_verrou message.
    if (fd == dossier_historique_) erreur_dossier_ = errno;
    return prise::impossible;
}

// This copy plays on no lock of its own: a later start must not take it for the first.
void instance_unique::relacher()
{
    if (verrou_ >= 0) ::flock(verrou_, LOCK_UN);
    if (dossier_historique_ >= 0) ::flock(dossier_historique_, LOCK_UN);
}

// With the lock held, a socket file there is a dead copy's. The runtime
// lock's file then says whether this copy listens: "1", or "0" for a later
// start to say at once what is wrong instead of waiting for an answer.
void instance_unique::ecouter()
{
    // An empty path means no runtime folder, hence no socket at all.
    if (serveur_.isListening() || chemin_socket_.isEmpty()) return;
    // Removes a dead copy's socket file, which would make listen fail.
    QLocalServer::removeServer(chemin_socket_);
    // Its outcome goes at offset 0 of the lock file, which demarrer emptied on taking the lock, so
    // the file then holds that byte alone.
    const bool ecoute = serveur_.listen(chemin_socket_);
    // Unsaid, a later start only waits for an answer, as before.
    if (verrou_ >= 0 && ::pwrite(verrou_, ecoute ? "1" : "0", 1, 0) != 1) return;
}

bool instance_unique::premiere_sans_socket() const
{
    char etat = 0;
    // An empty file, from a first copy that has the lock but has not listened yet, reads 0 bytes
    // and does not count as failed.
    return ::pread(verrou_, &etat, 1, 0) == 1 && etat == '0';
}

instance_unique::echange instance_unique::demander_a_la_premiere(const QDeadlineTimer& fin) const
{
    QLocalSocket s;
    s.connectToServer(chemin_socket_);
    // No server at the path, or no path at all, counts as absent, and demarrer may retry.
    if (!s.waitForConnected(millisecondes(fin))) return echange::absente;
    s.write(demande, sizeof demande - 1);
    // The line may come in pieces: loop until it is whole, each wait bounded by what remains of
    // the deadline.
    while (!s.canReadLine()) {
        if (s.state() != QLocalSocket::ConnectedState) return echange::absente;
        // A failed wait ends the exchange only once the deadline has passed: still connected is
        // silent, closed is absent.
        if (!s.waitForReadyRead(millisecondes(fin)) && fin.hasExpired()) {
            return s.state() == QLocalSocket::ConnectedState ? echange::muette : echange::absente;
        }
    }
    // Anything but the exact answer, a line cut at ligne_max included, counts as absent.
    return s.readLine(ligne_max) == reponse_faite ? echange::montree : echange::absente;
}

void instance_unique::accueillir()
{
    // Drains the queue, since one newConnection may stand for several clients.
    while (QLocalSocket* client = serveur_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { repondre(client); });
        // Answered at once too, in case the request arrived before readyRead was connected.
        repondre(client);
    }
}

void instance_unique::repondre(QLocalSocket* client)
{
    if (client->state() != QLocalSocket::ConnectedState) return;
    if (!client->canReadLine()) {
        // More than a line's worth with no newline cuts the client off, so its data cannot pile
        // up.
        if (client->bytesAvailable() > ligne_max) client->abort();
        return;
    }
    // Only the exact request shows the window and gets the answer; any other line gets none.
    if (client->readLine(ligne_max) == demande) {
        emit montrer();
        client->write(reponse_faite, sizeof reponse_faite - 1);
    }
    // One line per connection; disconnectFromServer lets the pending answer be written before
    // closing.
    client->disconnectFromServer();
}

namespace {

QString chemin_montre(const QString& fichier)
{
    return QDir::toNativeSeparators(QDir::cleanPath(nom_qt(cible_des_liens(nom_systeme(fichier)))));
}

QString ce_qui_tient_la_place(const QString& socket)
{
    struct stat s {};
    // lstat, so a link in the socket's place is reported as another file, not by its target.
    if (::lstat(QFile::encodeName(socket).constData(), &s) != 0) return QStringLiteral("le système l'a refusée");
    if (S_ISDIR(s.st_mode)) return QStringLiteral("un dossier occupe sa place");
    if (!S_ISSOCK(s.st_mode)) return QStringLiteral("un autre fichier occupe sa place");
    // A socket there leaves only the system's refusal to report.
    return QStringLiteral("le système l'a refusée");
}

QString pourquoi_demander(const instance_unique& instance, instance_unique::depart depart, const QString& fichier)
{
    using d = instance_unique::depart;
    const QString chemin = chemin_montre(fichier);
    // An empty result means nothing to ask; premiere is handled last.
    if (depart == d::sans_verrou) {
        return QStringLiteral("Trilvane ne peut pas vérifier qu'il est le seul ouvert sur l'historique des parties\n"
                              "<%1>\n: aucun verrou n'a pu être pris (%2).")
            .arg(chemin, en_qt(instance.raison_sans_verrou()));
    }
    if (depart == d::injoignable && instance.pourquoi() == instance_unique::obstacle::sans_socket) {
        return typographie_qt(QStringLiteral("Trilvane est déjà ouvert sur l'historique des parties\n<%1>\nmais on ne peut pas "
                                             "le joindre : sa socket\n<%2>\nn'a pas pu être créée (%3)."))
            .arg(chemin, QDir::toNativeSeparators(instance.chemin_socket()),
                 ce_qui_tient_la_place(instance.chemin_socket()));
    }
    if (depart == d::injoignable && instance.pourquoi() == instance_unique::obstacle::sans_dossier) {
        // The lock's path is empty exactly when no runtime folder was found, so the message names
        // the missing folder instead.
        const QString raison =
            instance.chemin_verrou().isEmpty()
                ? QStringLiteral("aucun dossier d'exécution à soi n'est utilisable (XDG_RUNTIME_DIR, ou trilvane-%1 "
                                 "dans le dossier temporaire)")
                      .arg(::geteuid())
                : QStringLiteral("le verrou\n<%1>\nn'a pas pu être créé ni pris")
                      .arg(QDir::toNativeSeparators(instance.chemin_verrou()));
        return typographie_qt(QStringLiteral("Trilvane est déjà ouvert sur l'historique des parties\n<%1>\nmais on ne peut pas "
                                             "le joindre : %2."))
            .arg(chemin, raison);
    }
    // The remaining case, obstacle ailleurs: the holder shares no runtime folder with this copy.
    if (depart == d::injoignable) {
        return QStringLiteral("L'historique des parties\n<%1>\nest déjà utilisé par un autre Trilvane ouvert, "
                              "peut-être par un autre utilisateur, que celui-ci ne peut pas joindre.")
            .arg(chemin);
    }
    // For premiere, the only question is whether the history can be written at all; an empty
    // refusal means play normally.
    const std::string refus = ecriture_impossible(nom_systeme(fichier));
    if (refus.empty()) return {};
    return typographie_qt(QStringLiteral("L'historique des parties\n<%1>\nne pourra pas être enregistré : %2."))
        .arg(chemin, en_qt(refus));
}

}  // namespace

suite_du_depart decider_du_depart(const instance_unique& instance, instance_unique::depart depart,
                                  const QString& fichier_historique)
{
    if (depart == instance_unique::depart::relayee) return suite_du_depart::quitter;
    if (depart == instance_unique::depart::sans_reponse) {
        avertir(nullptr, QStringLiteral("Trilvane est déjà ouvert sur cet historique des parties, mais il ne répond "
                                        "pas.\n\nAttendez qu'il réponde ou fermez-le, puis relancez le jeu."));
        return suite_du_depart::quitter;
    }
    const QString pourquoi = pourquoi_demander(instance, depart, fichier_historique);
    if (pourquoi.isEmpty()) return suite_du_depart::jouer;
    const bool jouer = choisir_entre(
        nullptr,
        pourquoi + typographie_qt(QStringLiteral("\n\nJouer sans enregistrer : les parties de cette séance ne seront pas "
                                                 "gardées dans l'historique.\nQuitter : fermer le jeu.")),
        QStringLiteral("&Jouer sans enregistrer"), QStringLiteral("&Quitter"), icone::avertissement);
    return jouer ? suite_du_depart::jouer_sans_enregistrer : suite_du_depart::quitter;
}

void ramener_au_premier_plan(QWidget* fenetre)
{
    // Only the minimized bit is cleared, so a maximized or full-screen state is kept.
    if (fenetre->isMinimized()) fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    // A dialog in progress stays above its window.
    QWidget* dialogue = QApplication::activeModalWidget();
    // Raised after the window, so an active modal dialog stays above it.
    if (dialogue && dialogue != fenetre) {
        dialogue->raise();
        dialogue->activateWindow();
    }
}
