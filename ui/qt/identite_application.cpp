// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/identite_application.hpp"

#include <QGuiApplication>
#include <QString>

void identifier_application()
{
    // An empty organisation adds no organisation level to the folders Qt names after the
    // application.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("trilvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRILVANE_ID));
}
