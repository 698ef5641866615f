#pragma once
// The texts both programs show when an outside program cannot be started, by the
// error condition the start left. Codes without a text of their own share
// UnclassifiedText with the outside programs' unknown exit codes.

inline constexpr const char* UnclassifiedText = "Unclassified.";

const char* StartFailureText(int error);
