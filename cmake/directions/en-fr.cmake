# English to French: EFXLAT32 and its data files, prefix "EF". Not offered by the installation
# set yet (the engine writes every word's base form in the English order: no agreement, no
# conjugation, see data/en-fr/KNOWN_GAPS.md): the files are built and installed beside the
# others.
tralvex_direction(EF UNOFFERED
    FOLDER en-fr
    ENGINES efxlat32
    FILES
        # name   file          kind         source
        dict     GENDICT.EF    dict         gendict.txt
        flex     FLEX.EF       flex         flex.txt
        prefix   PREFIX.EF     ef-prefix    prefix.txt
        grammar  GRAMMAR.EF    ef-grammar   grammar.txt
        names    NAMES.EF      ef-names     names.txt
        user     USERDICT.EF   dict         userdict.txt)
