# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The page's own faces: the desktop's stand-in face from its Debian package,
# cut down by fonttools' pyftsubset to what the page shows (the characters
# uigen.py lists for each weight) and what a player may type, as WOFF2, with
# the face's copyright and licence beside them.
# In: faces_file, site, shown_dir (uigen.py's --shown). Out: faces_outputs and faces_licences
# (in the site), faces_shown (the lists of characters uigen.py writes).
find_program(DORVANE_PYFTSUBSET pyftsubset REQUIRED)  # fonttools, python3-brotli for WOFF2
file(READ ${faces_file} faces_json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${faces_file})
string(JSON face_dir GET "${faces_json}" bundled fontDir)
string(JSON face_count LENGTH "${faces_json}" bundled faces)
string(JSON licence_count LENGTH "${faces_json}" bundled licences)

set(faces_outputs)
set(faces_licences)
set(faces_shown)
math(EXPR last "${licence_count} - 1")
foreach(n RANGE ${last})
    string(JSON source GET "${faces_json}" bundled licences ${n} source)
    string(JSON file GET "${faces_json}" bundled licences ${n} file)
    add_custom_command(OUTPUT ${site}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${site}/${file}
        DEPENDS ${source} ${faces_file} VERBATIM)
    list(APPEND faces_licences ${site}/${file})
endforeach()

math(EXPR last "${face_count} - 1")
foreach(n RANGE ${last})
    string(JSON weight GET "${faces_json}" bundled faces ${n} weight)
    string(JSON source GET "${faces_json}" bundled faces ${n} source)
    string(JSON file GET "${faces_json}" bundled faces ${n} file)
    string(JSON typed GET "${faces_json}" bundled faces ${n} typed)
    find_file(face_${weight} ${source} PATHS ${face_dir} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(unicodes)
    if(typed)
        set(unicodes --unicodes=${typed})
    endif()
    get_filename_component(folder ${site}/${file} DIRECTORY)
    # The names and the hinting stay as the face has them: the page breaks its lines where the
    # installed face would.
    add_custom_command(OUTPUT ${site}/${file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${DORVANE_PYFTSUBSET} ${face_${weight}} --text-file=${shown_dir}/shown-${weight}.txt ${unicodes}
                --flavor=woff2 --drop-tables+=FFTM --output-file=${site}/${file}
        DEPENDS ${face_${weight}} ${shown_dir}/shown-${weight}.txt ${faces_file}
        COMMENT "Cutting down ${source} for the page" VERBATIM)
    list(APPEND faces_outputs ${site}/${file})
    list(APPEND faces_shown ${shown_dir}/shown-${weight}.txt)
    # The other languages' scripts, whole, each in a file of its own.
    string(JSON script_count ERROR_VARIABLE no_scripts LENGTH "${faces_json}" bundled faces ${n} scripts)
    if(no_scripts OR script_count EQUAL 0)
        continue()
    endif()
    math(EXPR last_script "${script_count} - 1")
    foreach(m RANGE ${last_script})
        string(JSON script_file GET "${faces_json}" bundled faces ${n} scripts ${m} file)
        string(JSON script_unicodes GET "${faces_json}" bundled faces ${n} scripts ${m} unicodes)
        add_custom_command(OUTPUT ${site}/${script_file}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${DORVANE_PYFTSUBSET} ${face_${weight}} --unicodes=${script_unicodes}
                    --flavor=woff2 --drop-tables+=FFTM --output-file=${site}/${script_file}
            DEPENDS ${face_${weight}} ${faces_file}
            COMMENT "Cutting the ${source} script ${script_file} for the page" VERBATIM)
        list(APPEND faces_outputs ${site}/${script_file})
    endforeach()
endforeach()
