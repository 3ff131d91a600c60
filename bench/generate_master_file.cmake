# Writes a master options file laid out like the shipped one: a comment
# block, then for each of the twelve formats and each direction an option
# section and its detail section.
#
#   cmake -DOUTPUT=<file> -DOPTIONS_PER_SECTION=<n> -P generate_master_file.cmake
#
# 24 options a section give a file of about 96 KB, like the shipped file;
# 2400 give about 10 MB. Option names are distinct within a section.
cmake_minimum_required(VERSION 3.25)

if(NOT OUTPUT OR NOT OPTIONS_PER_SECTION)
    message(FATAL_ERROR "usage: cmake -DOUTPUT=<file> -DOPTIONS_PER_SECTION=<n> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

set(formats CATIAV4 CATIAV5 IGES Karvex JT ACIS Parasolid ProE SolidWorks STEP UG VDA)
set(words Tolerance HealBodies StitchFaces SimplifyGeometry SplitClosedFaces Solids Surfaces
          Wires Points HiddenEntities Attributes Colors Layers Names Assemblies Units
          Validation Precision Curves Meshes Sketches Features Groups Metadata)
set(values 1 0 0.001 FromFile Millimetre 1 0 Auto)
list(LENGTH words word_count)
list(LENGTH values value_count)

# One list of name stems and one of "stem=value" texts, shared by all
# sections; each section prefixes its direction.
set(stems "")
set(entries "")
math(EXPR last "${OPTIONS_PER_SECTION} - 1")
foreach(i RANGE ${last})
    math(EXPR word_index "${i} % ${word_count}")
    math(EXPR value_index "${i} % ${value_count}")
    list(GET words ${word_index} word)
    list(GET values ${value_index} value)
    if(OPTIONS_PER_SECTION GREATER word_count)
        string(APPEND word "${i}")
    endif()
    list(APPEND stems "${word}")
    list(APPEND entries "${word}=${value}")
endforeach()

file(WRITE "${OUTPUT}" [[
! Master translation options (generated for the benchmarks).
!
! Every format has four sections: [F-R] reader options, [F-RD] their
! detail texts, [F-W] writer options, [F-WD] their detail texts. A line
! that begins with "!" is a comment; a section ends at the next line that
! holds a "[" and no "="; an entry is name=value.

]])

foreach(format IN LISTS formats)
    foreach(direction R W)
        if(direction STREQUAL "R")
            set(verb Read)
            set(purpose "reading ${format} files")
        else()
            set(verb Write)
            set(purpose "writing ${format} files")
        endif()

        set(options ${entries})
        list(TRANSFORM options PREPEND "${verb}")
        list(JOIN options "\n" option_lines)

        set(details ${stems})
        list(TRANSFORM details PREPEND "${verb}")
        list(TRANSFORM details APPEND
            "=How the translator treats this while ${purpose}: 1 applies it, 0 leaves the model as it stands. Other values pass unchanged.")
        list(JOIN details "\n" detail_lines)

        file(APPEND "${OUTPUT}"
            "! ${format}: options for ${purpose}.\n"
            "[${format}-${direction}]\n${option_lines}\n\n"
            "[${format}-${direction}D]\n${detail_lines}\n\n")
    endforeach()
endforeach()
