#include <vxm/categoryeditbase.h>
#include <vxm/vxmapplication.h>
#include <vxmstyle/vxstyle.h>

#include <vxmtest.h>

#include <QtWidgets/qlineedit.h>
#include <QtWidgets/qtoolbutton.h>

using namespace Qt::StringLiterals;

// Run with LANG=de: the editor's German texts leave its name field room for
// a category's name on a 240-pixel screen, where the editor opens maximized.
class TestCategoryTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(qEnvironmentVariable("LANG"), u"de"_s);
        QApplication::setStyle(new VxStyle);
    }

    void nameFieldHasRoom()
    {
        CategoryEditBase editor;
        QVERIFY(editor.cmdAdd->text() != u"Add"_s);
        editor.txtCat->setText(u"Business"_s);
        editor.resize(240, 300);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The line edit's frame and its own margins of two pixels a side.
        const int frame = editor.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr,
                                                      editor.txtCat);
        const int needed = editor.txtCat->fontMetrics().horizontalAdvance(u"Business"_s) + 2 * 2
                + 2 * frame;
        QVERIFY2(editor.txtCat->width() >= needed,
                 qPrintable(u"%1 wide, %2 needed"_s.arg(editor.txtCat->width()).arg(needed)));
        QVERIFY(editor.width() <= 240);
    }
};

VXM_TEST_MAIN_WITH(TestCategoryTranslations, VxmApplication app("test", vxmArgc, argv))
#include "tst_categorytranslations.moc"
