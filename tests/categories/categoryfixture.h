#pragma once

#include <qpe/categories.h>
#include <vxm/categoryselect.h>

#include <QtCore/qfile.h>
#include <QtTest/qtest.h>

// The category file the tests start from: "Todo" has Alpha (3) and Gamma
// (7), Beta (5) is global, Delta (9) belongs to another application.
inline void writeCategoryFixture()
{
    QFile file(categoryFileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<Categories version=\"1\">\n"
               "  <Category id=\"3\" app=\"Todo\" name=\"Alpha\"/>\n"
               "  <Category id=\"5\" name=\"Beta\"/>\n"
               "  <Category id=\"7\" app=\"Todo\" name=\"Gamma\"/>\n"
               "  <Category id=\"9\" app=\"Other\" name=\"Delta\"/>\n"
               "</Categories>\n");
}

inline QByteArray categoryFileContent()
{
    QFile file(categoryFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
