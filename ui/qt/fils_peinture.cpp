// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/fils_peinture.hpp"

#include <QThreadPool>

#include <algorithm>
#include <latch>
#include <memory>

namespace {

// Qt's later versions give fills a pool of their own and cap it at four:
// past that, a fill of the window's size gains nothing.
constexpr int fils_utiles = 4;

// Qt 6.4's raster fills go to the global pool. Later versions move them to a
// pool of QtGui's own, out of the public API's reach: the configure step
// warns of any Qt but 6.4.
QThreadPool& pool_des_remplissages()
{
    return *QThreadPool::globalInstance();
}

// Each task holds its thread until all are handed out: no thread comes back
// idle to take the next one, so the pool starts one for each, now.
void demarrer(QThreadPool& pool, int nombre)
{
    auto porte = std::make_shared<std::latch>(1);
    for (int i = 0; i < nombre; ++i) pool.start([porte] { porte->wait(); });
    porte->count_down();
}

}  // namespace

void garder_les_fils_de_peinture()
{
    static const bool garde = [] {
        QThreadPool& pool = pool_des_remplissages();
        // An idle thread that expired would have to start again.
        pool.setExpiryTimeout(-1);
        // With all of them started, a task waits for a busy thread instead.
        const int nombre = std::min(pool.maxThreadCount(), fils_utiles);
        pool.setMaxThreadCount(nombre);
        demarrer(pool, nombre);
        return true;
    }();
    (void)garde;
}
