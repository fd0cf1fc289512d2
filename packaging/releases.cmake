# The releases, newest first: one list for the AppStream metainfo's release
# entries and the Debian changelog, so the two cannot drift. Each entry:
# VERSION|DATE (ISO)|DATE (as the Debian changelog writes it)|what changed
# (no semicolons: they would split the entry)
set(MIRABOO_RELEASES
    "2.2|2027-01-03|Sun, 03 Jan 2027 12:00:00 +0000|Free software under the GNU GPL, version 3 or later. The game in a web page as well as in a window. Sessions recorded and replayed for fault reports. Keys that follow the keyboard layout. The settings kept in the user's data folder when started from the desktop menu."
)
# Who makes the package, for the Debian changelog and the package's maintainer.
set(MIRABOO_MAINTAINER "MIRABOO developers <developers@miraboo.org>")
