// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The servers a test of the voice starts on its own, each in a folder of its
// own and on a private socket: a Speech Dispatcher, a PulseAudio whose only
// output is a null sink, and a recording of that sink. None reads the
// user's configuration or talks to the user's own servers, and each one's
// whole process group ends with it, or with the test when it is killed.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// A program in a process group of its own, ended with all its children.
class processus_du_test {
public:
    // Empty once started; otherwise why not.
    QString lancer(const QString& nom, const QStringList& arguments, const QProcessEnvironment& env,
                   const QString& sortie = {})
    {
        const QString programme = QStandardPaths::findExecutable(nom);
        if (programme.isEmpty()) return nom + QStringLiteral(" n'est pas installé");
        processus_.setProcessEnvironment(env);
        if (sortie.isEmpty())
            processus_.setProcessChannelMode(QProcess::MergedChannels);
        else
            processus_.setStandardOutputFile(sortie);
        // A test killed by its timeout takes the program with it.
        processus_.setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        });
        processus_.start(programme, arguments);
        if (!processus_.waitForStarted()) return nom + QStringLiteral(" ne démarre pas");
        return {};
    }

    // Empty once the file exists; otherwise why it did not come.
    QString attendre_le_fichier(const QString& nom, const QString& fichier)
    {
        for (int i = 0; i < 600 && !QFileInfo::exists(fichier); ++i) {
            if (processus_.state() != QProcess::Running)
                return nom + QStringLiteral(" s'est arrêté : ") + QString::fromLocal8Bit(processus_.readAll());
            QTest::qWait(50);
        }
        if (!QFileInfo::exists(fichier)) return nom + QStringLiteral(" n'ouvre pas son socket");
        return {};
    }

    bool en_marche() const { return processus_.state() == QProcess::Running; }

    // The whole group stopped, as SIGSTOP leaves a server: it answers nothing.
    void suspendre()
    {
        if (processus_.state() == QProcess::Running) ::kill(-static_cast<pid_t>(processus_.processId()), SIGSTOP);
    }

    void arreter()
    {
        if (processus_.state() == QProcess::NotRunning) return;
        const auto groupe = static_cast<pid_t>(processus_.processId());
        ::kill(-groupe, SIGCONT);  // a stopped group would not see SIGTERM
        ::kill(-groupe, SIGTERM);
        if (!processus_.waitForFinished(10000)) ::kill(-groupe, SIGKILL);
        processus_.waitForFinished();
        // Its children may outlive it for a moment; none may stay.
        ::kill(-groupe, SIGKILL);
    }

    ~processus_du_test() { arreter(); }

private:
    QProcess processus_;
};

// A temporary folder with the sub-folders a server keeps its files in.
class dossier_de_serveur {
public:
    bool valide() const { return dossier_.isValid(); }
    QString chemin(const char* relatif) const { return dossier_.filePath(QString::fromLatin1(relatif)); }
    void creer(std::initializer_list<const char*> sous) const
    {
        QDir d(dossier_.path());
        for (const char* s : sous) d.mkpath(QString::fromLatin1(s));
        QFile::setPermissions(chemin("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void ecrire(const char* relatif, const QByteArray& texte) const
    {
        QFile f(chemin(relatif));
        if (f.open(QIODevice::WriteOnly)) f.write(texte);
    }
    // The environment of a program that lives in this folder alone.
    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), chemin("home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), chemin("run"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), chemin("home"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), chemin("home"));
        // Neither the user's session bus nor his display: nothing to announce itself on.
        for (const char* nom : {"SPEECHD_ADDRESS", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY",
                                "PULSE_SERVER", "PULSE_SINK", "PULSE_SOURCE"})
            env.remove(QString::fromLatin1(nom));
        return env;
    }

private:
    QTemporaryDir dossier_;
};

// PulseAudio with one null sink, mono at a fixed rate, on a private socket.
class serveur_de_son {
public:
    static constexpr int frequence = 16000;

    QString demarrer()
    {
        if (!dossier_.valide()) return QStringLiteral("pas de dossier temporaire");
        dossier_.creer({"home", "run", "client"});
        dossier_.ecrire("script.pa", "load-module module-null-sink sink_name=" + QByteArray(puits) +
                                         " rate=" + QByteArray::number(frequence) +
                                         " channels=1 format=s16le\n"
                                         "set-default-sink " + QByteArray(puits) +
                                         "\n"
                                         "load-module module-native-protocol-unix auth-anonymous=1 socket=" +
                                         QFile::encodeName(socket()) + "\n");
        // Its clients must not start a server of the user's when this one is gone.
        dossier_.ecrire("client/client.conf", "autospawn = no\n");
        const QString pourquoi = processus_.lancer(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"), QStringLiteral("--system=no"),
             QStringLiteral("--log-target=stderr"), QStringLiteral("-F"), dossier_.chemin("script.pa")},
            dossier_.environnement());
        return pourquoi.isEmpty() ? processus_.attendre_le_fichier(QStringLiteral("pulseaudio"), socket()) : pourquoi;
    }

    // What a program speaking to this server alone needs in its environment.
    void preparer_un_client(QProcessEnvironment& env) const
    {
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dossier_.chemin("client/client.conf"));
    }
    QString source() const { return QString::fromLatin1(puits) + QStringLiteral(".monitor"); }

private:
    static constexpr const char* puits = "trilvane_nul";
    QString socket() const { return dossier_.chemin("run/pulse.sock"); }

    dossier_de_serveur dossier_;
    processus_du_test processus_;
};

// What the null sink plays, as raw 16-bit mono samples in a file.
class enregistrement {
public:
    QString demarrer(const serveur_de_son& son)
    {
        if (!dossier_.valide()) return QStringLiteral("pas de dossier temporaire");
        dossier_.creer({"home", "run"});
        QProcessEnvironment env = dossier_.environnement();
        son.preparer_un_client(env);
        return processus_.lancer(QStringLiteral("parec"),
                                 {QStringLiteral("--device=") + son.source(), QStringLiteral("--raw"),
                                  QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                  QStringLiteral("--rate=") + QString::number(serveur_de_son::frequence),
                                  QStringLiteral("--latency-msec=50")},
                                 env, fichier());
    }
    std::vector<std::int16_t> echantillons() const
    {
        QFile f(fichier());
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray octets = f.readAll();
        std::vector<std::int16_t> e(static_cast<std::size_t>(octets.size()) / 2);
        if (!e.empty()) std::memcpy(e.data(), octets.constData(), e.size() * 2);
        return e;
    }
    bool en_marche() const { return processus_.en_marche(); }
    void arreter() { processus_.arreter(); }

private:
    QString fichier() const { return dossier_.chemin("son.raw"); }

    dossier_de_serveur dossier_;
    processus_du_test processus_;
};

// Speech Dispatcher with the modules of one configuration; its sound goes to
// a serveur_de_son when it has one.
class serveur_de_parole {
public:
    // Empty once it listens; otherwise why it could not start.
    QString demarrer(const QByteArray& configuration, const serveur_de_son* son = nullptr)
    {
        if (!dossier_.valide()) return QStringLiteral("pas de dossier temporaire");
        dossier_.creer({"conf", "home", "run", "log"});
        dossier_.ecrire("conf/speechd.conf", configuration);
        // libao, which the modules speak through without a sound server, reads its output from HOME.
        dossier_.ecrire("home/.libao", "default_driver=null\n");
        QProcessEnvironment env = dossier_.environnement();
        if (son) son->preparer_un_client(env);
        const QString pourquoi = processus_.lancer(
            QStringLiteral("speech-dispatcher"),
            {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"), QStringLiteral("-c"),
             QStringLiteral("unix_socket"), QStringLiteral("-S"), socket(), QStringLiteral("-C"),
             dossier_.chemin("conf"), QStringLiteral("-L"), dossier_.chemin("log"), QStringLiteral("-P"),
             dossier_.chemin("run/pid")},
            env);
        return pourquoi.isEmpty() ? processus_.attendre_le_fichier(QStringLiteral("speech-dispatcher"), socket())
                                  : pourquoi;
    }

    QByteArray adresse() const { return "unix_socket:" + QFile::encodeName(socket()); }
    void suspendre() { processus_.suspendre(); }

private:
    QString socket() const { return dossier_.chemin("run/sock"); }

    dossier_de_serveur dossier_;
    processus_du_test processus_;
};

inline const QByteArray espeak_ng_par(const char* sortie)
{
    return "AudioOutputMethod \"" + QByteArray(sortie) +
           "\"\n"
           "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
           "DefaultModule espeak-ng\n";
}
