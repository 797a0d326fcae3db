# Sourced by every suite: what the tests rely on, whatever the caller's environment holds
# (a new machine often has no locale set at all). Wine turns file names into the Windows
# code page through the locale, and Python reads its sources and our texts through it.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
