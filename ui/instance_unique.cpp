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

namespace {

// The first copy acts only on a line equal to this one, newline included, and answers with
// reponse.
constexpr char demande[] = "montrer\n";
constexpr char reponse[] = "fait\n";
// Caps the line read on each side, and the bytes a client may send without a newline before it is
// dropped.
constexpr qint64 ligne_max = 64;
// 20 of the digest's 64 hex characters, so 80 bits.
constexpr int longueur_cle = 20;
// "trilvane-" + key + ".socket", after the folder and its separator.
constexpr qsizetype longueur_nom_socket = 9 + longueur_cle + 7 + 1;
// The socket's whole path must fit in sun_path, less one byte for its closing NUL.
constexpr qsizetype place_socket = sizeof(sockaddr_un::sun_path) - 1;

// The numeric effective uid, so two users on one history get different folders and keys.
QString nom_utilisateur() { return QString::number(::geteuid()); }

bool dossier_prive(const QByteArray& chemin)
{
    struct stat s {};
    // lstat does not follow links, so a link fails S_ISDIR; the folder must be the effective
    // user's, with no group or other permission bit.
    return ::lstat(chemin.constData(), &s) == 0 && S_ISDIR(s.st_mode) && s.st_uid == ::geteuid() &&
           (s.st_mode & 077) == 0;
}

bool socket_y_tient(const QString& dossier)
{
    // A 60-byte folder plus the name's 37 bytes gives 97, which fits where sun_path holds 108
    // bytes.
    return QFile::encodeName(dossier).size() + longueur_nom_socket <= place_socket;
}

// Ours already but opened to others by hand: closed again. A link, or a
// folder of someone else's, is left alone.
std::optional<QString> dossier_prive_sous(const QString& base)
{
    const QString dossier = base + QStringLiteral("/trilvane-") + nom_utilisateur();
    const QByteArray octets = QFile::encodeName(dossier);
    // An existing entry is accepted here and checked next.
    if (::mkdir(octets.constData(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat s {};
    if (::lstat(octets.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::geteuid()) return std::nullopt;
    // chmod runs only when a group or other bit is set; the check after it confirms that it took.
    if ((s.st_mode & 077) != 0 && ::chmod(octets.constData(), 0700) != 0) return std::nullopt;
    return dossier_prive(octets) ? std::optional<QString>(dossier) : std::nullopt;
}

// A history written through a link is the link's target, even one that
// does not exist yet.
QString chemin_canonique(const QString& fichier, int liens_restants = 16)
{
    const QFileInfo info(fichier);
    const QString complet = info.canonicalFilePath();
    // Empty for a path that does not exist, such as a history not written yet or a dangling link.
    if (!complet.isEmpty()) return complet;
    // At most 16 hops, so a loop of links ends.
    if (info.isSymLink() && liens_restants > 0) return chemin_canonique(info.symLinkTarget(), liens_restants - 1);
    const QString dossier = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (dossier.isEmpty() ? QDir::cleanPath(info.absolutePath()) : dossier) + QLatin1Char('/') + info.fileName();
}

int millisecondes(const QDeadlineTimer& fin)
{
    // remainingTime gives 0 once expired and -1 for no deadline; each wait gets between 1 ms and
    // an hour.
    return static_cast<int>(std::clamp<qint64>(fin.remainingTime(), 1, 3600 * 1000));
}

}  // namespace

std::optional<QString> dossier_d_execution()
{
    const QByteArray xdg = qgetenv("XDG_RUNTIME_DIR");
    if (xdg.startsWith('/') && dossier_prive(xdg) && socket_y_tient(QFile::decodeName(xdg))) {
        return QFile::decodeName(xdg);
    }
    // A long $TMPDIR leaves no room for the socket's name.
    const QString suffixe = QStringLiteral("/trilvane-") + nom_utilisateur();
    const QString temporaire = QDir::tempPath();
    if (socket_y_tient(temporaire + suffixe)) return dossier_prive_sous(temporaire);
    return dossier_prive_sous(QStringLiteral("/tmp"));
}

QString cle_historique(const QString& fichier_historique)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QFile::encodeName(chemin_canonique(fichier_historique)));
    h.addData(QByteArrayView("\0", 1));
    h.addData(nom_utilisateur().toLatin1());
    return QString::fromLatin1(h.result().toHex().left(longueur_cle));
}

instance_unique::instance_unique(const QString& fichier_historique, std::optional<QString> dossier)
{
    // Without a folder verrou_ stays -1, and demarrer answers sans_verrou.
    if (!dossier) return;
    const QString base = *dossier + QStringLiteral("/trilvane-") + cle_historique(fichier_historique);
    chemin_socket_ = base + QStringLiteral(".socket");
    chemin_verrou_ = base + QStringLiteral(".verrou");
    // O_NOFOLLOW refuses a link in place of the lock file; O_CLOEXEC keeps started programs from
    // inheriting the descriptor and its lock. A failed open leaves -1.
    verrou_ = ::open(QFile::encodeName(chemin_verrou_).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    serveur_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&serveur_, &QLocalServer::newConnection, this, &instance_unique::accueillir);
}

instance_unique::~instance_unique()
{
    serveur_.close();
    if (verrou_ >= 0) ::close(verrou_);
}

instance_unique::depart instance_unique::demarrer(std::chrono::milliseconds patience)
{
    if (verrou_ < 0) return depart::sans_verrou;
    const QDeadlineTimer fin(patience.count());
    for (;;) {
        // The lock ends when the descriptor closes, also when a copy dies, so a crashed copy keeps
        // no one out.
        if (::flock(verrou_, LOCK_EX | LOCK_NB) == 0) {
            ecouter();
            return depart::premiere;
        }
        // EINTR is retried like a held lock; any other error gives up the check.
        if (errno != EWOULDBLOCK && errno != EINTR) return depart::sans_verrou;
        // Gone between the lock and the answer: the lock is tried again.
        if (demander_a_la_premiere(fin) == echange::montree) return depart::relayee;
        if (fin.hasExpired()) return depart::sans_reponse;
        QThread::msleep(10);
    }
}

// With the lock held, a socket file there is a dead copy's.
void instance_unique::ecouter()
{
    if (serveur_.isListening()) return;
    // Removes the socket file left behind, since listen fails on an existing one.
    QLocalServer::removeServer(chemin_socket_);
    serveur_.listen(chemin_socket_);
}

instance_unique::echange instance_unique::demander_a_la_premiere(const QDeadlineTimer& fin) const
{
    QLocalSocket s;
    s.connectToServer(chemin_socket_);
    if (!s.waitForConnected(millisecondes(fin))) return echange::absente;
    s.write(demande, sizeof demande - 1);
    while (!s.canReadLine()) {
        if (s.state() != QLocalSocket::ConnectedState) return echange::absente;
        // Also false on a disconnect; the loop then reads the state and returns absente before the
        // deadline.
        if (!s.waitForReadyRead(millisecondes(fin)) && fin.hasExpired()) {
            // Still connected at the deadline: the first copy took the request without answering.
            return s.state() == QLocalSocket::ConnectedState ? echange::muette : echange::absente;
        }
    }
    return s.readLine(ligne_max) == reponse ? echange::montree : echange::absente;
}

void instance_unique::accueillir()
{
    while (QLocalSocket* client = serveur_.nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        // The line may arrive in pieces: each readyRead tries again, and the direct call below
        // covers data already waiting.
        connect(client, &QLocalSocket::readyRead, this, [this, client] { repondre(client); });
        repondre(client);
    }
}

void instance_unique::repondre(QLocalSocket* client)
{
    if (client->state() != QLocalSocket::ConnectedState) return;
    if (!client->canReadLine()) {
        if (client->bytesAvailable() > ligne_max) client->abort();
        return;
    }
    if (client->readLine(ligne_max) == demande) {
        // The window is shown before the answer is written; any other line gets no answer, which
        // the asker reads as absente.
        emit montrer();
        client->write(reponse, sizeof reponse - 1);
    }
    client->disconnectFromServer();
}

void ramener_au_premier_plan(QWidget* fenetre)
{
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    if (fenetre->isMinimized()) fenetre->setWindowState(fenetre->windowState() & ~Qt::WindowMinimized);
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
    // A dialog in progress stays above its window.
    QWidget* dialogue = QApplication::activeModalWidget();
    if (dialogue && dialogue != fenetre) {
        dialogue->raise();
        dialogue->activateWindow();
    }
}
