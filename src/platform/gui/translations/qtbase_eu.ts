<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Basque texts of Qt's file windows and standard buttons, which Qt ships
     in no Basque translation of its own. Read by qt_translations.cpp when
     the program's language is Basque; Qt's Spanish file stays underneath for
     every other text of Qt's dialogs. -->
<TS version="2.1" language="eu_ES">
<context>
    <name>QFileDialog</name>
    <message><source>Look in:</source><translation>Begiratu hemen:</translation></message>
    <message><source>File &amp;name:</source><translation>Fitxategiaren &amp;izena:</translation></message>
    <message><source>Files of type:</source><translation>Fitxategi mota:</translation></message>
    <message><source>Directory:</source><translation>Karpeta:</translation></message>
    <message><source>&amp;Open</source><translation>&amp;Ireki</translation></message>
    <message><source>&amp;Save</source><translation>&amp;Gorde</translation></message>
    <message><source>&amp;Choose</source><translation>&amp;Aukeratu</translation></message>
    <message><source>Open</source><translation>Ireki</translation></message>
    <message><source>Save As</source><translation>Gorde honela</translation></message>
    <message><source>Find Directory</source><translation>Bilatu karpeta</translation></message>
    <message><source>Back</source><translation>Atzera</translation></message>
    <message><source>Go back</source><translation>Joan atzera</translation></message>
    <message><source>Forward</source><translation>Aurrera</translation></message>
    <message><source>Go forward</source><translation>Joan aurrera</translation></message>
    <message><source>Parent Directory</source><translation>Goiko karpeta</translation></message>
    <message><source>Go to the parent directory</source><translation>Joan goiko karpetara</translation></message>
    <message><source>Create New Folder</source><translation>Sortu karpeta berria</translation></message>
    <message><source>Create a New Folder</source><translation>Sortu karpeta berri bat</translation></message>
    <message><source>New Folder</source><translation>Karpeta berria</translation></message>
    <message><source>&amp;New Folder</source><translation>Karpeta &amp;berria</translation></message>
    <message><source>List View</source><translation>Zerrenda ikuspegia</translation></message>
    <message><source>Change to list view mode</source><translation>Aldatu zerrenda ikuspegira</translation></message>
    <message><source>Detail View</source><translation>Xehetasun ikuspegia</translation></message>
    <message><source>Change to detail view mode</source><translation>Aldatu xehetasun ikuspegira</translation></message>
    <message><source>Sidebar</source><translation>Alboko barra</translation></message>
    <message><source>List of places and bookmarks</source><translation>Lekuen eta laster-marken zerrenda</translation></message>
    <message><source>Files</source><translation>Fitxategiak</translation></message>
    <message><source>Directories</source><translation>Karpetak</translation></message>
    <message><source>All Files (*)</source><translation>Fitxategi guztiak (*)</translation></message>
    <message><source>Recent Places</source><translation>Azken lekuak</translation></message>
    <message><source>&amp;Rename</source><translation>&amp;Aldatu izena</translation></message>
    <message><source>&amp;Delete</source><translation>&amp;Ezabatu</translation></message>
    <message><source>Delete</source><translation>Ezabatu</translation></message>
    <message><source>Show &amp;hidden files</source><translation>Erakutsi fitxategi &amp;ezkutuak</translation></message>
    <message><source>Show </source><translation>Erakutsi </translation></message>
    <message><source>%1 already exists.
Do you want to replace it?</source><translation>%1 badago lehendik.
Ordeztu nahi duzu?</translation></message>
    <message><source>%1
File not found.
Please verify the correct file name was given.</source><translation>%1
Ez da fitxategia aurkitu.
Egiaztatu fitxategiaren izena zuzena dela.</translation></message>
    <message><source>%1
Directory not found.
Please verify the correct directory name was given.</source><translation>%1
Ez da karpeta aurkitu.
Egiaztatu karpetaren izena zuzena dela.</translation></message>
    <message><source>'%1' is write protected.
Do you want to delete it anyway?</source><translation>'%1' idazketaren aurka babestuta dago.
Hala ere ezabatu nahi duzu?</translation></message>
    <message><source>Are you sure you want to delete '%1'?</source><translation>Ziur zaude '%1' ezabatu nahi duzula?</translation></message>
    <message><source>Could not delete directory.</source><translation>Ezin izan da karpeta ezabatu.</translation></message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message><source>Name</source><translation>Izena</translation></message>
    <message><source>Size</source><translation>Tamaina</translation></message>
    <message><source>Type</source><translation>Mota</translation></message>
    <message><source>Kind</source><translation>Mota</translation></message>
    <message><source>Date Modified</source><translation>Aldatze-data</translation></message>
    <message><source>Computer</source><translation>Ordenagailua</translation></message>
    <message><source>My Computer</source><translation>Nire ordenagailua</translation></message>
    <message><source>Invalid filename</source><translation>Fitxategi-izen baliogabea</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>Folder</source><translation>Karpeta</translation></message>
    <message><source>Drive</source><translation>Unitatea</translation></message>
    <message><source>File</source><translation>Fitxategia</translation></message>
    <message><source>%1 File</source><translation>%1 fitxategia</translation></message>
    <message><source>Shortcut</source><translation>Lasterbidea</translation></message>
    <message><source>Unknown</source><translation>Ezezaguna</translation></message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>Ados</translation></message>
    <message><source>Save</source><translation>Gorde</translation></message>
    <message><source>Open</source><translation>Ireki</translation></message>
    <message><source>Cancel</source><translation>Utzi</translation></message>
    <message><source>Close</source><translation>Itxi</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Bai</translation></message>
    <message><source>&amp;No</source><translation>&amp;Ez</translation></message>
    <message><source>Abort</source><translation>Eten</translation></message>
    <message><source>Retry</source><translation>Berriro saiatu</translation></message>
    <message><source>Ignore</source><translation>Ez ikusi</translation></message>
</context>
</TS>
