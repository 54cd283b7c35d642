// The German catalogues: compiled into the data tree where the application
// object looks for them, and complete.

#include <vxmtest.h>

#include <QtCore/qfile.h>
#include <QtCore/qtranslator.h>
#include <QtCore/qxmlstream.h>

// A catalogue added in catalogue_data() is picked up by both tests: Qt Test fills each test's
// table from the slot named after it with _data, and both of those forward there. catalogue_data()
// itself isn't run as a test, because its name ends in _data too.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void compiledCatalogueLoads();
    void compiledCatalogueLoads_data() { catalogue_data(); }
    void everyTextIsTranslated();
    void everyTextIsTranslated_data() { catalogue_data(); }
};

void TestTranslations::catalogue_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("vxmlib") << QStringLiteral("vxmlib");
    QTest::newRow("vxmpim") << QStringLiteral("vxmpim");
}

void TestTranslations::compiledCatalogueLoads()
{
    QFETCH(QString, name);
    // The path the application object builds for LANG=de.
    const QString path = qEnvironmentVariable("QPEDIR") + QLatin1String("/i18n/de/") + name
                         + QLatin1String(".qm");
    QTranslator translator;
    QVERIFY2(translator.load(path), qPrintable(path));
    // The language is read from the .qm itself, so a file that loads but was built for another
    // language fails here.
    QCOMPARE(translator.language(), QStringLiteral("de"));
}

// Each catalogue entry has its German text, placeholders survive, and the
// compiled catalogue gives that text.
void TestTranslations::everyTextIsTranslated()
{
    QFETCH(QString, name);
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("QPEDIR") + QLatin1String("/i18n/de/") + name
                            + QLatin1String(".qm")));
    QFile file(QStringLiteral(VXM_TS_DIR "/%1_de.ts").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    bool plural = false;
    // context, source, comment and plural carry over between elements, so a translation is checked
    // against the values read just before it in the file.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A message may have no comment; the previous one's would otherwise go into this
            // lookup as its disambiguation.
            comment.clear();
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("comment")) {
            comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString where = context + QLatin1String(": ") + source;
            QVERIFY2(type != QLatin1String("unfinished") && type != QLatin1String("obsolete")
                         && type != QLatin1String("vanished"),
                     qPrintable(where));
            // Plural entries keep their texts in child elements, on which a plain
            // readElementText() raises an error. Including them joins the forms into one string.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where));
            // The joined plural forms equal no single compiled text, so only the other entries are
            // looked up.
            if (!plural) {
                QCOMPARE(translator.translate(context.toUtf8(), source.toUtf8(),
                                              comment.isEmpty() ? nullptr : comment.toUtf8().constData()),
                         translation);
            }
            // Only presence is compared, so "%1 of %2" may become a text with %2 first.
            for (int n = 1; n <= 9; ++n) {
                const QString marker = QLatin1Char('%') + QString::number(n);
                QVERIFY2(source.contains(marker) == translation.contains(marker), qPrintable(where));
            }
        }
    }
    // The loop also ends on a parse error; without this check, a damaged file would pass with the
    // entries read up to there.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

VXM_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
