# Writes the metainfo's <releases> and the Debian changelog from the one list
# of releases (releases.cmake).
#   cmake -DRELEASES=releases.cmake -DMETAINFO_IN=... -DMETAINFO=... -DCHANGELOG=... -P write_releases.cmake
include(${RELEASES})
set(releases_xml "")
set(changelog "")
foreach(entry IN LISTS MIRABOO_RELEASES)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 version)
    list(GET fields 1 iso_date)
    list(GET fields 2 debian_date)
    list(GET fields 3 text)
    string(REPLACE "&" "&amp;" xml_text "${text}")
    string(REPLACE "<" "&lt;" xml_text "${xml_text}")
    string(APPEND releases_xml "    <release version=\"${version}\" date=\"${iso_date}\">\n"
           "      <description>\n        <p>${xml_text}</p>\n      </description>\n"
           "    </release>\n")
    # The changelog's text lines stay within 80 columns.
    set(lines "")
    set(line "  *")
    string(REPLACE " " ";" words "${text}")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 79)
            string(APPEND lines "${line}\n")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    string(APPEND lines "${line}\n")
    string(APPEND changelog "miraboo (${version}) unstable; urgency=medium\n\n${lines}\n"
           " -- ${MIRABOO_MAINTAINER}  ${debian_date}\n\n")
endforeach()
set(MIRABOO_RELEASES_XML "${releases_xml}")
configure_file(${METAINFO_IN} ${METAINFO} @ONLY)
file(WRITE ${CHANGELOG} "${changelog}")
