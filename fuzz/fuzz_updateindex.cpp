// The update index on any text: a key's value is the text between the first opening and the
// first closing tag, so it holds no closing tag and stands in the index right after the opening
// tag; a version date read from it is a real date that reads back from its own form.

#include "fuzz_support.h"
#include "update/auto_update.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString index = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& key :
         {QStringLiteral("version33"), QStringLiteral("name33"), QStringLiteral("description33"), kArchiveKey}) {
        const QString value = ParseKey(key, index);
        if (value.isEmpty())
            continue;
        const QString opening = QLatin1Char('<') + key + QLatin1Char('>');
        const qsizetype at = index.indexOf(opening, 0, Qt::CaseInsensitive);
        FUZZ_CHECK(at >= 0 && index.mid(at + opening.size(), value.size()) == value, value);
        FUZZ_CHECK(!value.contains(QStringLiteral("</") + key + QLatin1Char('>'), Qt::CaseInsensitive), value);
    }
    const QDate date = parseVersionDate(ParseKey(QStringLiteral("version33"), index));
    if (date.isValid()) {
        FUZZ_CHECK(date.year() >= 1 && date.year() <= 9999, date.toString(Qt::ISODate));
        FUZZ_CHECK(parseVersionDate(date.toString(QStringLiteral("d.M.yyyy"))) == date, date.toString(Qt::ISODate));
    }
    return 0;
}
