#include <QCoreApplication>
#include <QTranslator>

// Every test runs in English as the program speaks it: with English's plural
// forms ("1 entry" of "%n entries", quillary_en.qm), which the program loads
// under every language at its start and a test's own application does not.
namespace {
void LoadEnglishPlurals()
{
    auto *plurals = new QTranslator(QCoreApplication::instance());
    if (plurals->load(QStringLiteral(QUILLARY_ENGLISH_PLURALS)))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(LoadEnglishPlurals)
