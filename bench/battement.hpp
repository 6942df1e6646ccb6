// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A timer that beats every millisecond while a benchmark waits in the event
// loop: the longest gap between two beats is the longest the window could
// not answer.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>

class battement {
public:
    battement()
    {
        minuterie_.setTimerType(Qt::PreciseTimer);
        minuterie_.setInterval(1);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { battre(); });
    }

    // Runs the event loop until fini() holds; returns the longest gap in ms.
    double attendre(std::function<bool()> fini)
    {
        horloge_.start();
        dernier_ = 0;
        plus_long_ = 0;
        fini_ = std::move(fini);
        minuterie_.start();
        if (!fini_()) boucle_.exec();
        minuterie_.stop();
        return static_cast<double>(plus_long_) / 1e6;
    }

private:
    void battre()
    {
        const qint64 maintenant = horloge_.nsecsElapsed();
        plus_long_ = std::max(plus_long_, maintenant - dernier_);
        dernier_ = maintenant;
        if (fini_()) boucle_.quit();
    }

    QTimer minuterie_;
    QEventLoop boucle_;
    QElapsedTimer horloge_;
    qint64 dernier_ = 0;
    qint64 plus_long_ = 0;
    std::function<bool()> fini_;
};
