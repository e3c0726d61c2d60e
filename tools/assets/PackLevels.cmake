# Packs SOURCES/001.json, 002.json and so on into chunks and their index in OUTPUT. A chunk has the form that
# live operations publish: an object whose values are the levels' texts. The index counts the levels of each
# chunk, so that a damaged chunk does not renumber the levels after it, and holds the order of the rounds
# after the last level from the flags in REPLAY_ORDER, which the game plays while it has no other.
set(levels_per_chunk 25)

file(REMOVE_RECURSE ${OUTPUT})
file(STRINGS ${SOURCES}/version.txt version LIMIT_COUNT 1)
file(GLOB files ${SOURCES}/*.json)
list(LENGTH files count)

set(number 0)
set(members "")
set(chunks "")
set(counts "")
set(first 1)
foreach(file ${files})
  math(EXPR number "${number} + 1")
  if(NOT file MATCHES "/0*${number}\\.json$")
    message(FATAL_ERROR "Level ${number} is missing: the next file is ${file}")
  endif()

  file(READ ${file} text)
  string(REGEX REPLACE "[\r\n\t][\r\n\t ]*" "" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(APPEND members ",\n\"${number}\": \"${text}\"")

  math(EXPR place "${number} % ${levels_per_chunk}")
  if(place EQUAL 0 OR number EQUAL count)
    string(SUBSTRING "${members}" 1 -1 members)
    file(WRITE ${OUTPUT}/levels_to_${number}.json "{${members}\n}\n")
    list(APPEND chunks "\"levels_to_${number}.json\"")
    math(EXPR chunk_count "${number} - ${first} + 1")
    list(APPEND counts ${chunk_count})
    math(EXPR first "${number} + 1")
    set(members "")
  endif()
endforeach()

list(JOIN chunks ", " chunks)
list(JOIN counts ", " counts)
file(READ ${REPLAY_ORDER} flags)
string(JSON order GET "${flags}" ShuffledLevels)
string(REGEX REPLACE "[\r\n\t ]+" " " order "${order}")
file(WRITE ${OUTPUT}/LevelChunksSO.json
     "{\"Version\": ${version}, \"Chunks\": [${chunks}], \"LevelCounts\": [${counts}], \"ShuffledLevels\": ${order}}\n")
