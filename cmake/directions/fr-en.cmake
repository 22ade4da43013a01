# French to English: FEXLAT32 and its data files, prefix "FE". The engine also builds the
# name "NAMES.FE" and reads nothing from it. The installation set puts them into the core
# feature's folder (setup/set).
tralvex_direction(FE
    FOLDER fr-en
    ENGINES fexlat32
    FILES
        # name   file          kind         source
        dict     GENDICT.FE    dict         gendict.txt
        flex     FLEX.FE       flex         flex.txt
        prefix   PREFIX.FE     fe-prefix    prefix.txt
        tree     TREE.FE       fe-tree      tree.txt
        flet     FLET.FE       fe-flet      flet.txt
        lexnoun  LEXNOUN.FE    fe-lexnoun   lexnoun.txt
        lexadj   LEXADJ.FE     fe-lexadj    lexadj.txt
        lexverb  LEXVERB.FE    fe-lexverb   lexverb.txt
        user     USERDICT.FE   dict         userdict.txt)
