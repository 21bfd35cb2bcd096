# expect_png(<file> <label> <list variable>): appends a failure to the list unless <file> exists
# and starts with the PNG signature.
function(expect_png file label list_var)
  set(found "${${list_var}}")
  if(NOT EXISTS "${file}")
    list(APPEND found "no ${label}")
  else()
    file(READ "${file}" signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      list(APPEND found "${label} is not a PNG (starts ${signature})")
    endif()
  endif()
  set(${list_var} "${found}" PARENT_SCOPE)
endfunction()
