#include "quib/switches/switch_tables.h"

#include "quib/switches/advanced_values.h"

// "-hy" and "-he" stand before "-y", so that the decoder takes them out before it
// looks for "-y", which each of them holds.
const std::vector<SimpleSwitch> SimpleSwitches = {
    {&TFormMain::chEnvelope, "-hy"},
    {&TFormMain::chSkip, "-he"},
    {&TFormMain::chYes, "-y"},
    {&TFormMain::chRecurse, "-r"},
    {&TFormMain::chQuery, "-q"},
    {&TFormMain::chDelete, "-d"},
    {&TFormMain::chNew, "-n"},
    {&TFormMain::chIgnore, "-ha"},
    {&TFormMain::chWarn, "-hl"},
    {&TFormMain::chFull, "-jf"},
    {&TFormMain::chBroken, "-jr"},
    {&TFormMain::chAdd, "-hk"},
    {&TFormMain::chUse, "-hx"},
    {&TFormMain::chHide, "-jx"},
    {&TFormMain::chTranslate, "-ho"},
    {&TFormMain::chTestTemporary, "-jt"},
};

// The order in which the encoder writes the letters; the decoder unticks and ticks
// the boxes in orders of its own.
const std::vector<AttributeSwitch> AttributeSwitches = {
    {'a', &TFormMain::chArchive, &TFormMain::raArchiveSet, &TFormMain::raArchiveClear},
    {'d', &TFormMain::chDirectory, &TFormMain::raDirectorySet, &TFormMain::raDirectoryClear},
    {'h', &TFormMain::chHidden, &TFormMain::raHiddenSet, &TFormMain::raHiddenClear},
    {'r', &TFormMain::chRead, &TFormMain::raReadSet, &TFormMain::raReadClear},
    {'s', &TFormMain::chSystem, &TFormMain::raSystemSet, &TFormMain::raSystemClear},
};

// "-b0" is searched before "-b1". The encoder may read the same order: the radios of
// a panel are siblings, so at most one of them is on.
const std::vector<VariantSwitch> VariantSwitches = {
    {"-f", &TFormMain::chFreshen,
     {{&TFormMain::raFreshenOlder, "-f1"}, {&TFormMain::raFreshenDifferent, "-f2"}}},
    {"-b", &TFormMain::chBit,
     {{&TFormMain::raBitReset, "-b0"}, {&TFormMain::raBitSet, "-b1"}}},
    {"-u", &TFormMain::chUpdate,
     {{&TFormMain::raUpdateOlder, "-u1"}, {&TFormMain::raUpdateDifferent, "-u2"}}},
    {"-hg", &TFormMain::chAccess,
     {{&TFormMain::raAccessAuthenticate, "-hg0"}, {&TFormMain::raAccessEncrypt, "-hg1"}}},
    {"-ht", &TFormMain::chTest,
     {{&TFormMain::raTestCRC, "-ht0"}, {&TFormMain::raTestCompare, "-ht1"}}},
    {"-s", &TFormMain::chStamp,
     {{&TFormMain::raStampNew, "-s "}, {&TFormMain::raStampOriginal, "-s1"}}},
    {"-ju", &TFormMain::chSort,
     {{&TFormMain::raSortNone, "-ju-"}, {&TFormMain::raSortName, "-ju0"},
      {&TFormMain::raSortExtension, "-ju1"}}},
    {"-js", &TFormMain::chCompress,
     {{&TFormMain::raCompressAll, "-js-"}, {&TFormMain::raCompressCreate, "-js0"},
      {&TFormMain::raCompressModify, "-js1"}}},
    {"-jl", &TFormMain::chLock,
     {{&TFormMain::raLockAll, "-jl "}, {&TFormMain::raLockExist, "-jl1"},
      {&TFormMain::raLockAuto, "-jl2"}}},
    {"-m", &TFormMain::chCompression,
     {{&TFormMain::raCompressionFast, "-m1"}, {&TFormMain::raCompressionNormal, "-m2"},
      {&TFormMain::raCompressionBetter, "-m3"}, {&TFormMain::raCompressionBest, "-m4"}}},
    {"-hf", &TFormMain::chLong,
     {{&TFormMain::raLongLong, "-hf-"}, {&TFormMain::raLongBoth, "-hf "},
      {&TFormMain::raLongShort, "-hf1"}, {&TFormMain::raLongToShort, "-hf2"},
      {&TFormMain::raLongToStandard, "-hf3"}}},
};

const std::vector<ArgumentSwitch> ArgumentSwitches = {
    {"-o", &TFormMain::chOutput, &TFormMain::edOutput, nullptr, nullptr},
    {"-w", &TFormMain::chWork, &TFormMain::edWork, nullptr, nullptr},
    {"-l", &TFormMain::chList, &TFormMain::edList, nullptr, nullptr},
    {"-z", &TFormMain::chFile, &TFormMain::edFile, &TFormMain::raFileStrip, &TFormMain::raFileName},
    {"-hz", &TFormMain::chComment, &TFormMain::edComment, &TFormMain::raCommentStrip,
     &TFormMain::raCommentFilename},
    {"-jz", &TFormMain::chCommentFile, &TFormMain::edCommentFile, &TFormMain::raCommentFileStrip,
     &TFormMain::raCommentFileFilename},
};

// Letters of the "-jy" block, in the order of the questions on the page.
const std::vector<AssumeSwitch> AssumeSwitches = {
    {'c', &TFormMain::chAssumeCreate},
    {'d', &TFormMain::chAssumeDelete},
    {'k', &TFormMain::chAssumeSpace},
    {'n', &TFormMain::chAssumeNew},
    {'o', &TFormMain::chAssumeOverwriteFile},
    {'r', &TFormMain::chAssumeOverwriteDirectory},
    {'v', &TFormMain::chAssumeNext},
};

// No switch of the Basic and Medium pages is found inside these texts, so their
// searches, which come first, leave these items whole. The Prompt and Remove
// texts end in their blank: JAR32 takes -g?x for the password ?x, and so does the
// decoder.
const std::vector<AdvancedPanel> AdvancedPanels = {
    {"-g", &TFormMain::chPassword, nullptr,
     {{&TFormMain::raPasswordPrompt, "-g? ", nullptr, nullptr},
      {&TFormMain::raPasswordSpecify, "-g", &PasswordValue, nullptr}},
     {}},
    {"-jg", &TFormMain::chNewPassword, nullptr,
     {{&TFormMain::raNewPasswordRemove, "-jg- ", nullptr, nullptr},
      {&TFormMain::raNewPasswordPrompt, "-jg? ", nullptr, nullptr},
      {&TFormMain::raNewPasswordSpecify, "-jg", &NewPasswordValue, nullptr}},
     {}},
    {"-x", &TFormMain::chExclude, nullptr,
     {{&TFormMain::raExcludeList, "-x!", &ExcludeListValue, nullptr},
      {&TFormMain::raExcludeMask, "-x", &ExcludeMaskValue, nullptr}},
     {}},
    {"-jb", &TFormMain::chChapter, &ChapterRangeValue, {}, {}},
    {"-tb", &TFormMain::chBefore, nullptr,
     {{&TFormMain::raBeforeDays, "-tbd", &BeforeDaysValue, nullptr},
      {&TFormMain::raBeforeToday, "-tb ", nullptr, nullptr},
      {&TFormMain::raBeforeSpecify, "-tb", &BeforeDateValue, nullptr}},
     {}},
    {"-ta", &TFormMain::chAfter, nullptr,
     {{&TFormMain::raAfterToday, "-ta ", nullptr, nullptr},
      {&TFormMain::raAfterSpecify, "-ta", &AfterDateValue, nullptr}},
     {}},
    {"-v", &TFormMain::chVolume, nullptr,
     {{&TFormMain::raVolumeAuto, "-va", nullptr, nullptr},
      {&TFormMain::raVolume360, "-v360", nullptr, &TFormMain::raVolumeSpecify},
      {&TFormMain::raVolume720, "-v720", nullptr, &TFormMain::raVolumeSpecify},
      {&TFormMain::raVolume1200, "-v1200", nullptr, &TFormMain::raVolumeSpecify},
      {&TFormMain::raVolume1440, "-v1440", nullptr, &TFormMain::raVolumeSpecify},
      {&TFormMain::raVolumeOther, "-vs", &VolumeSizeValue, &TFormMain::raVolumeSpecify}},
     {{&TFormMain::chVolumeTest, "-vt", nullptr},
      {&TFormMain::chVolumeBeep, "-vb", nullptr},
      {&TFormMain::chVolumePrompt, "-vc", &VolumeCommandValue},
      {&TFormMain::chVolumeEcho, "-ve", nullptr}}},
};

std::string_view SwitchStem(std::string_view text)
{
    return text.ends_with(' ') ? text.substr(0, text.size() - 1) : text;
}
