#ifndef CONTEXTTRANSLATOR_H
#define CONTEXTTRANSLATOR_H

// Shows which context a text is translated in: while a TranslatedScope
// lives, every translated text reads "<context>|<source>".

#include <QtCore/qcoreapplication.h>
#include <QtCore/qtranslator.h>

namespace VxmTest {

class ContextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!source || !*source)
            return QString();
        return QString::fromLatin1(context) + u'|' + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// Installs a ContextTranslator for one scope.
class TranslatedScope
{
public:
    TranslatedScope() { QCoreApplication::installTranslator(&m_translator); }
    ~TranslatedScope() { QCoreApplication::removeTranslator(&m_translator); }

private:
    ContextTranslator m_translator;
};

} // namespace VxmTest

#endif
